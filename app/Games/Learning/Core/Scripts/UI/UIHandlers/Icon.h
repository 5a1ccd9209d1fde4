// One small picture of the numbers game's counting display.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Merrowind::Learning {

class Icon : public engine::Component {
public:
  /// Scene data: the picture.
  engine::Ref<engine::Image> _image;

  /// Activates the icon's object.
  void Show();
  /// Deactivates the icon's object.
  void Hide();
  /// Sets the picture.
  void SetImage(std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace Merrowind::Learning
