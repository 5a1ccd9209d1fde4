/*
 * Builds game objects, hands them to the current World and answers hierarchy questions through the
 * transforms. Both Create and CreateWith end in CreateRaw, and each component, the transform
 * included, enters through Attach, which reports it to the World. A World must be current before
 * objects are created, activated or given components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return CreateRaw(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateRaw(const std::string& name, Transform* parent, std::unique_ptr<Transform> t) {
  World* world = World::Current();
  // The constructor is private, so make_unique cannot call it.
  auto owned = std::unique_ptr<GameObject>(new GameObject());
  GameObject* go = owned.get();
  go->_name = name;
  go->_scene = parent ? parent->GetGameObject()->_scene : &world->GetActiveScene();
  // Ownership moves to the World here, while _transform is still null; go stays as the working
  // pointer.
  world->OnObjectCreated(std::move(owned));
  go->_transform = t.get();
  go->Attach(std::move(t));
  if (parent) go->_transform->SetParent(parent, false);
  return go;
}

bool GameObject::IsActiveInHierarchy() const {
  for (const Transform* t = _transform; t; t = t->GetParent()) {
    if (!t->GetGameObject()->_activeSelf) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  World::Current()->OnActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  World::Current()->OnComponentAdded(raw);
}

GameObject* GameObject::GetParentObject() const {
  Transform* p = _transform->GetParent();
  return p ? p->GetGameObject() : nullptr;
}

int GameObject::GetChildObjectCount() const { return _transform->GetChildCount(); }

GameObject* GameObject::GetChildObject(int index) const { return _transform->GetChild(index)->GetGameObject(); }

bool GameObject::IsGone(const Component* c) { return c->IsDestroying(); }

bool GameObject::SendMessage(const std::string& name, const MessageArg& arg) const {
  bool any = false;
  // Indexing with a fresh size survives an operation that adds components and reallocates the
  // vector.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    // The call stands left of ||, so later components still get the message after one has returned
    // true.
    if (!c->IsDestroying()) any = c->CallOperation(name, arg) || any;
  }
  return any;
}

bool GameObject::SendMessage(const std::string& name) const { return SendMessage(name, MessageArg{}); }

}  // namespace engine
