// Game objects: a named node with a Transform, components and children, active or not.
// The World owns every object; code keeps Ref<GameObject> and leaves through Destroy.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;

class GameObject : public Object {
public:
  ~GameObject() override;

  /// Creates an object with a plain Transform under parent (nullptr = a root of the active scene).
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  /// Creates an object whose transform is TTransform (a RectTransform for UI objects).
  template <class TTransform>
  static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);

  const std::string& GetName() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& GetTag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int GetLayer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  Transform* GetTransform() const { return _transform; }
  Transform& transform() const { return *_transform; }
  Scene* GetScene() const { return _scene; }

  bool IsActiveSelf() const { return _activeSelf; }
  /// True when this object and all its parents are active.
  bool IsActiveInHierarchy() const;
  /// Activates or deactivates the object, calling OnEnable/OnDisable below it.
  void SetActive(bool active);

  /// Adds a component; its Awake and OnEnable run now, or when the scene being built is done.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    }
    return out;
  }
  /// This object's T or the first T found depth-first below it.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject* g) {
      if (!found) found = g->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const GameObject* g) {
      for (T* t : g->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// This object's T or the nearest parent's.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return _components; }
  /// Calls the named registered operation on every component of this object.
  /// Returns true if any component had it.
  bool SendMessage(const std::string& name, const struct MessageArg& arg) const;
  bool SendMessage(const std::string& name) const;

private:
  friend class World;
  friend class Component;
  GameObject() = default;
  static GameObject* CreateRaw(const std::string& name, Transform* parent, std::unique_ptr<Transform> t);
  void Attach(std::unique_ptr<Component> c);
  static bool IsGone(const Component* c);
  template <class F>
  void Walk(bool includeInactive, F&& visit) const;
  template <class F>
  bool WalkFrom(bool includeInactive, F& visit) const;

public:
  /// The parent's object, or nullptr for a root.
  GameObject* GetParentObject() const;
  int GetChildObjectCount() const;
  GameObject* GetChildObject(int index) const;

private:

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class TTransform>
GameObject* GameObject::CreateWith(const std::string& name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return CreateRaw(name, parent, std::make_unique<TTransform>());
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->GetParentObject()) {
    if (T* c = g->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class F>
void GameObject::Walk(bool includeInactive, F&& visit) const {
  if (!includeInactive && !IsActiveInHierarchy()) return;
  WalkFrom(includeInactive, visit);
}

template <class F>
bool GameObject::WalkFrom(bool includeInactive, F& visit) const {
  if (!visit(this)) return false;
  for (int i = 0, n = GetChildObjectCount(); i < n; ++i) {
    const GameObject* g = GetChildObject(i);
    if (!includeInactive && !g->IsActiveSelf()) continue;
    if (!g->WalkFrom(includeInactive, visit)) return false;
  }
  return true;
}

}  // namespace engine
