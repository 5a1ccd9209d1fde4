/*
 * Maintains the parent and child links and derives world values from them on demand. Setters store
 * local values and call MarkDirty, which flags the whole subtree; the next GetLocalToWorld call
 * rebuilds the matrix, asking the parent for its own first. World-space setters convert through
 * the parent and end in the local setters, so local values are the only stored truth.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing a parent that sits below this transform keeps the tree free of cycles, which every
  // walk up _parent relies on to end.
  if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
  // The world pose has to be read before detaching, because it is derived through the old parent.
  Vector3 worldPos = GetPosition();
  float worldRot = GetRotation();
  Vector2 worldScale = GetLossyScale();
  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  if (worldPositionStays) {
    if (parent) {
      Vector2 ps = parent->GetLossyScale();
      // World scale 6 under a parent scale of 2 is stored as 3; a zero parent scale gives 0
      // instead of a division by zero.
      _localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0, _localScale.z};
      _localRotation = worldRot - parent->GetRotation();
      Vector2 lp = parent->InverseTransformPoint(worldPos);
      _localPosition = {lp.x, lp.y, worldPos.z - parent->GetPosition().z};
    } else {
      _localScale = {worldScale.x, worldScale.y, _localScale.z};
      _localRotation = worldRot;
      _localPosition = worldPos;
    }
  }
  MarkDirty();
  if (World* w = World::Current()) w->OnParentChanged(GetGameObject());
  OnParentChanged();
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  std::erase(_parent->_children, this);
  _parent = nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& c = _parent->_children;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& c = _parent->_children;
  std::erase(c, this);
  // The size is taken after the erase: among 3 siblings, index 5 clamps to 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
  MarkDirty();
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : t->_children) {
      // The first live match is followed without backtracking, so a later sibling of the same name
      // is not searched.
      if (c->GetGameObject()->GetName() == name && !c->GetGameObject()->IsDestroying()) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* t) const {
  for (const Transform* p = this; p; p = p->_parent) {
    if (p == t) return true;
  }
  return false;
}

Transform* Transform::GetRoot() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

void Transform::SetLocalPosition(Vector3 p) {
  if (p == _localPosition) return;
  _localPosition = p;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == _localRotation) return;
  _localRotation = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  if (s == _localScale) return;
  _localScale = s;
  MarkDirty();
}

Vector3 Transform::GetPosition() const {
  // This call also refreshes _worldZ, so it must come before the return reads it.
  const Affine2D& m = GetLocalToWorld();
  return {m.tx, m.ty, _worldZ};
}

void Transform::SetPosition(Vector3 p) {
  if (_parent) {
    Vector2 lp = _parent->InverseTransformPoint(p);
    SetLocalPosition({lp.x, lp.y, p.z - _parent->GetPosition().z});
  } else {
    SetLocalPosition(p);
  }
}

float Transform::GetRotation() const {
  // Angles are summed without wrapping: 300 under 100 reads 400.
  return _parent ? _parent->GetRotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees) {
  SetLocalRotation(_parent ? degrees - _parent->GetRotation() : degrees);
}

const Affine2D& Transform::GetLocalToWorld() const {
  if (_dirty) {
    Affine2D local = Affine2D::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
      _localToWorld = _parent->GetLocalToWorld() * local;
      _worldZ = _parent->GetPosition().z + _localPosition.z;
    } else {
      _localToWorld = local;
      _worldZ = _localPosition.z;
    }
    _dirty = false;
  }
  return _localToWorld;
}

void Transform::MarkDirty() {
  // Children are visited even when this was already dirty, so each change bumps every version
  // below.
  _dirty = true;
  ++_version;
  OnWorldChanged();
  for (Transform* c : _children) c->MarkDirty();
}

}  // namespace engine
