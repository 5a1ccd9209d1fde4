/*
 * The last canvas to wake takes Instance, and OnDestroy clears it only if it is still its own, so
 * an older canvas going away leaves the newer one in place.
 */
#include "Core/Scripts/Canvas/CanvasReference.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Merrowind {

void CanvasReference::Awake() {
  Instance = this;
  _canvas = GetComponent<engine::Canvas>();
  _canvasScaler = GetComponent<engine::CanvasScaler>();
}

void CanvasReference::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace Merrowind
