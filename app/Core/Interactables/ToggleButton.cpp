/*
 * Keeps an on/off flag and shows it by swapping the overrideSprite of one image, which Awake
 * finds.
 */
#include "Core/Interactables/ToggleButton.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind {

void ToggleButton::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    _btnImage = dynamic_cast<engine::Image*>(button->targetGraphic.Get());
  // The button's target graphic comes first; an Image on this object serves when there is no
  // button or its graphic is not an Image.
  if (!_btnImage) _btnImage = GetComponent<engine::Image>();
  if (!_btnImage)
    engine::Log::Warning(fmt::format("ToggleButton on \"{}\" has no image", GetGameObject()->GetName()));
  UpdateSprite();
}

void ToggleButton::UpdateSprite() {
  if (_btnImage) _btnImage->overrideSprite = _currentState ? TurnImage : OffImage;
}

void ToggleButton::SetButtonState(bool state) {
  // Skipping is fine even before Awake, which draws whatever state is held by then.
  if (state == _currentState) return;
  _currentState = state;
  UpdateSprite();
}

void ToggleButton::SetButtonStateAndResize(bool state) {
  SetButtonState(state);
  SetNatureSize();
}

void ToggleButton::ToggleState() {
  _currentState = !_currentState;
  UpdateSprite();
}

void ToggleButton::SetNatureSize() {
  if (_btnImage) _btnImage->SetNativeSize();
}

}  // namespace Merrowind
