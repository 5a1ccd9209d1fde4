// Sends one pointer event to the handlers on an object, or to the nearest object up the
// hierarchy that has a handler. Components are collected first so handlers may change the scene.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::detail {

inline bool Usable(const GameObject* go) {
  return go && go->IsAlive() && !go->IsDestroying() && go->IsActiveInHierarchy();
}

/// True when go has an enabled component implementing T.
template <class T>
bool HasHandler(const GameObject* go) {
  if (!Usable(go)) return false;
  for (const auto& c : go->GetAllComponents()) {
    if (dynamic_cast<const T*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
  }
  return false;
}

/// Calls call(handler) on every enabled T of go; false when there was none.
template <class T, class F>
bool Execute(GameObject* go, F&& call) {
  if (!Usable(go)) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->GetAllComponents()) {
    if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying())
      targets.emplace_back(c.get());
  }
  for (const Ref<Component>& r : targets) {
    Component* c = r.Get();
    if (c && !c->IsDestroying() && c->IsActiveAndEnabled()) call(*dynamic_cast<T*>(c));
  }
  return !targets.empty();
}

/// The nearest object at or above go with an enabled T, or nullptr.
template <class T>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->GetParentObject()) {
    if (HasHandler<T>(g)) return g;
  }
  return nullptr;
}

/// Sends to the nearest handler at or above go; returns the object that got it.
template <class T, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
  GameObject* h = GetEventHandler<T>(go);
  if (h) Execute<T>(h, call);
  return h;
}

}  // namespace engine::detail
