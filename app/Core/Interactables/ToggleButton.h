// A two-state image button: shows one sprite when on and another when off, on the image that
// is its button's target graphic. What the state means is its owner's business.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Merrowind {

class ToggleButton : public engine::Component {
public:
  // Scene data.
  /// Sprite shown in the on state.
  std::shared_ptr<engine::Sprite> TurnImage;
  /// Sprite shown in the off state.
  std::shared_ptr<engine::Sprite> OffImage;

  /// Sets the state; the sprite changes only when the state does.
  void SetButtonState(bool state);
  /// SetButtonState, then sizes the image to its sprite's native size.
  void SetButtonStateAndResize(bool state);
  /// Flips the state and updates the sprite.
  void ToggleState();
  /// Sizes the image to its sprite's native size.
  void SetNatureSize();

  bool GetState() const { return _currentState; }

protected:
  void Awake() override;

private:
  void UpdateSprite();

  bool _currentState = true;
  engine::Image* _btnImage = nullptr;  // on this object or a child: never outlives us
};

}  // namespace Merrowind
