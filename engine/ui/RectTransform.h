// The transform of UI objects: a rectangle placed by anchors in the parent's rectangle, a pivot,
// an anchored position and a size delta. Layout groups and canvases drive it; drawing is Graphic's.
#pragma once
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A Transform with a rectangle. Units are the parent's local units (canvas units under a canvas).
class RectTransform : public Transform {
public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  /// The anchors as fractions of the parent rect (0,0 bottom-left, 1,1 top-right).
  Vector2 GetAnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 GetAnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  /// Sets both anchors at once (one recalculation).
  void SetAnchors(Vector2 min, Vector2 max);
  /// The point the rect turns and scales around, as a fraction of the rect.
  Vector2 GetPivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  /// The pivot's position relative to the anchor reference point.
  Vector2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  /// The rect's size minus the distance between the anchors.
  Vector2 GetSizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  /// The lower-left corner relative to the lower-left anchor.
  Vector2 GetOffsetMin() const;
  void SetOffsetMin(Vector2 v);
  /// The upper-right corner relative to the upper-right anchor.
  Vector2 GetOffsetMax() const;
  void SetOffsetMax(Vector2 v);

  /// The rect in local units, relative to the pivot.
  Rect GetRect() const { return _rect; }
  Vector2 GetSize() const { return _rect.Size(); }
  /// Local corners: bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  /// World corners in the same order.
  void GetWorldCorners(Vector3 corners[4]) const;
  /// Makes the rect size along axis equal size, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one parent edge and places the rect inset from it with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Bumped whenever the rect's size or pivot changes.
  uint64_t GetRectVersion() const { return _rectVersion; }
  /// Recomputes the rect and position from the parent now (normally automatic).
  void ForceUpdateRectTransforms();

protected:
  void OnWorldChanged() override;
  void OnParentChanged() override;

private:
  void Recalculate(bool keepAnchoredPosition);
  Rect ParentRect() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  Vector2 _anchorRef;  // where the anchors put the pivot in the parent, before anchoredPosition
  Rect _rect{-50, -50, 100, 100};
  uint64_t _rectVersion = 1;
  Vector3 _lastLocal;
  bool _localMoved = false;
};

}  // namespace engine
