// One digit key of the gate's keypad: its button, its picture and the digit it carries.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Merrowind {

class ParentalButtonCorrect : public engine::Component {
public:
  engine::Ref<engine::Image> _btnImage;
  engine::Ref<engine::Button> _btn;
  /// The digit, 1..9.
  int NumberValue = 1;

  /// The key's button.
  engine::Button* Btn() const { return _btn.Get(); }
  /// Shows sprite over the key's own picture.
  void SetImage(const std::shared_ptr<engine::Sprite>& sprite);
  /// Lets the key be tapped, or not.
  void SetInteractable(bool interactable);
};

}  // namespace Merrowind
