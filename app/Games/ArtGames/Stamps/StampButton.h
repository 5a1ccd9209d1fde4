// One sticker of the stickers panel: a button showing the sticker's picture.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Merrowind::ArtGames {

class StampButton : public engine::Component {
public:
  // Scene data.
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Image> _btnImage;

  /// Shows the sticker's picture.
  void SetImage(std::shared_ptr<engine::Sprite> sprite);
  engine::Button* Btn() const { return _btn.Get(); }
  engine::Image* BtnImage() const { return _btnImage.Get(); }
};

}  // namespace Merrowind::ArtGames
