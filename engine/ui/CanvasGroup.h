// Settings shared by every UI graphic below an object: an alpha multiplier, whether selectables
// are interactable and whether pointer rays hit anything. Drawing and raycasting read them.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

/// Group alpha and input switches for a UI subtree.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
  /// Multiplies the alpha of every graphic below (0..1).
  float alpha = 1.0f;
  /// When false, selectables below do not react.
  bool interactable = true;
  /// When false, pointer rays pass through every graphic below.
  bool blocksRaycasts = true;
  /// Stops the groups above from applying here.
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override {
    return blocksRaycasts;
  }
  /// True when every enabled group at or above go lets selectables react.
  static bool AllowsInteraction(const GameObject* go);
};

}  // namespace engine
