/*
 * Looks up the event camera through the raycaster behind the current or press hit, giving nullptr
 * when no raycaster is recorded.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/IRaycaster.h"

namespace engine {

Camera* PointerEventData::GetEnterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->GetEventCamera() : nullptr;
}

Camera* PointerEventData::GetPressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->GetEventCamera() : nullptr;
}

}  // namespace engine
