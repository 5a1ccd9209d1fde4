/*
 * Shows or hides a picture by switching its whole game object; SetImage leaves that state alone
 * and does nothing without an image.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Icon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Merrowind::Learning {

void Icon::Show() { GetGameObject()->SetActive(true); }

void Icon::Hide() { GetGameObject()->SetActive(false); }

void Icon::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  if (_image) _image->sprite = std::move(sprite);
}

}  // namespace Merrowind::Learning
