// Position, rotation (degrees about z) and scale of a GameObject, and its place among its
// parent's children. World values are derived from the parent chain and cached.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform : public Component {
public:
  Transform() = default;

  Transform* GetParent() const { return _parent; }
  /// Moves under a new parent (nullptr = root); keeps the world pose when worldPositionStays.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& GetChildren() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// The child at a path of names separated by '/', or nullptr.
  Transform* Find(std::string_view path) const;
  /// True when this is t or below it.
  bool IsChildOf(const Transform* t) const;
  Transform* GetRoot();

  Vector3 GetLocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  /// Local rotation about z, degrees.
  float GetLocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  Vector3 GetLocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);

  /// World position (z is the sum of the chain's z).
  Vector3 GetPosition() const;
  void SetPosition(Vector3 p);
  /// World rotation about z, degrees.
  float GetRotation() const;
  void SetRotation(float degrees);
  /// World scale along the object's axes.
  Vector2 GetLossyScale() const { return GetLocalToWorld().Scale(); }

  /// Local space to world space.
  const Affine2D& GetLocalToWorld() const;
  Affine2D GetWorldToLocal() const { return GetLocalToWorld().Inverse(); }
  Vector2 TransformPoint(Vector2 p) const { return GetLocalToWorld().MultiplyPoint(p); }
  Vector2 InverseTransformPoint(Vector2 p) const { return GetWorldToLocal().MultiplyPoint(p); }
  Vector2 TransformVector(Vector2 v) const { return GetLocalToWorld().MultiplyVector(v); }
  void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }

  /// Bumped whenever this transform or one above it moves; renderers cache on it.
  uint64_t GetVersion() const { return _version; }

protected:
  /// Called on this transform and all below it when the world pose may have changed.
  virtual void OnWorldChanged() {}
  /// Called when the parent changes (after the change).
  virtual void OnParentChanged() {}
  void MarkDirty();

private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  float _localRotation = 0.0f;
  Vector3 _localScale = Vector3::One();
  mutable Affine2D _localToWorld;
  mutable float _worldZ = 0.0f;
  mutable bool _dirty = true;
  uint64_t _version = 0;
};

}  // namespace engine
