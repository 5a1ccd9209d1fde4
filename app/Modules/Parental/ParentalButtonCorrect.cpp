/*
 * Passes picture and tap changes on to the key's image and button, skipping whichever reference is
 * not set.
 */
#include "Modules/Parental/ParentalButtonCorrect.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind {

void ParentalButtonCorrect::SetImage(const std::shared_ptr<engine::Sprite>& sprite) {
  if (_btnImage) _btnImage->overrideSprite = sprite;
}

void ParentalButtonCorrect::SetInteractable(bool interactable) {
  if (_btn) _btn->interactable = interactable;
}

}  // namespace Merrowind
