// Shorthands for building UI from code (objects with a RectTransform, canvases with a scaler,
// stretching) and the per-frame UI update the app registers. The pieces themselves live in engine/ui.
#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Transform;

/// UI helpers.
class UI {
public:
  /// A new object with a RectTransform under parent (nullptr = a root).
  static GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  /// A root overlay canvas scaled to referenceResolution, matching width (0) to height (1).
  static Canvas* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1280, 720},
                              float matchWidthOrHeight = 0.5f);
  /// Stretches rt over its parent, inset by the given margins (local units).
  static void Stretch(RectTransform* rt, float left = 0, float right = 0, float top = 0, float bottom = 0);
  /// Once a frame, in Phase::PostLate: places canvases and reruns layouts whose inputs changed.
  static void Update();
};

}  // namespace engine
