/*
 * Puts a sticker's picture on its button at its own proportions; without an image nothing happens.
 */
#include "Games/ArtGames/Stamps/StampButton.h"

#include "engine/ui/Image.h"

namespace Merrowind::ArtGames {

void StampButton::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  if (!_btnImage) return;
  _btnImage->sprite = std::move(sprite);
  _btnImage->preserveAspect = true;
}

}  // namespace Merrowind::ArtGames
