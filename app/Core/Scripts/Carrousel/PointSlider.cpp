/*
 * Switches a dot by activating one picture's object and deactivating the other's; each picture is
 * optional, and SetSprites leaves the shown state alone.
 */
#include "Core/Scripts/Carrousel/PointSlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Merrowind {

void PointSlider::SetSprites(const PointSliderColors& colors) {
  if (_onImage) _onImage->sprite = colors.onSprite;
  if (_offImage) _offImage->sprite = colors.offSprite;
}

void PointSlider::TurnOn(bool on) {
  if (_onImage) _onImage->GetGameObject()->SetActive(on);
  if (_offImage) _offImage->GetGameObject()->SetActive(!on);
}

}  // namespace Merrowind
