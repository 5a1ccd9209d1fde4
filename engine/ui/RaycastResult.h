// One hit of a pointer ray: the object, which raycaster found it, and the keys that order hits
// front to back across raycasters. The EventSystem sorts and delivers; raycasters fill these in.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class IRaycaster;

/// A hit; module is valid for the frame it was made in.
struct RaycastResult {
  Ref<GameObject> gameObject;
  IRaycaster* module = nullptr;
  /// Distance from the event camera, world units (0 for overlays).
  float distance = 0.0f;
  /// Position in the module's result list.
  int index = 0;
  /// Draw order within the canvas (higher is in front).
  int depth = 0;
  /// Position of the sorting layer in SortingLayers.
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  /// Pixels, origin bottom-left.
  Vector2 screenPosition;

  bool IsValid() const { return gameObject && module; }
  void Clear() { *this = RaycastResult{}; }
  /// True when a is in front of b (camera depth, raycaster priority, layer, order, depth, distance).
  static bool InFront(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine
