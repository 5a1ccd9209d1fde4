// One tappable apple of a heap: a tap eats it and counts it once; in the taking-away mode it
// may be emptied (taken away), and then taps do nothing. Its picture follows colour and state.
#pragma once
#include "Games/SumaResta/Scripts/AppleS/AppleState.h"
#include "Games/SumaResta/Scripts/AppleS/ColorApples.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Merrowind::Pandelby::SumaResta {

class Apple : public engine::Component {
public:
  /// The animation event its appearing animation calls.
  static constexpr const char* APPEAR_EVENT = "PlaySoundAppear";

  /// Scene data: the picture.
  engine::Ref<engine::Image> _imageApple;
  /// Whether this apple has been counted since the count last restarted.
  bool isCounted = false;
  /// Scene data: a tap leaves an apple in this state unchanged.
  AppleState MaxState = AppleState::eated;

  ColorApples TypeColor() const { return _typeColor; }
  AppleState CurrentState() const { return _currentState; }

  /// A tap: eats and counts the apple (empty apples ignore it).
  void OnClick();
  void ChangeColor(ColorApples colour);
  /// Eaten, unless it is at MaxState already.
  void ChangeStateToBited();
  /// Taken away.
  void ChangeToEmptyState();
  /// Back to whole and uncounted when it is not whole (or always, when forced).
  void ResetState(bool forceToReset);
  /// Plays the appearing effect (its appearing animation calls this).
  void PlaySoundAppear();
  /// Shows the picture of its colour and state.
  void UpdateImage();

protected:
  void Awake() override;

private:
  engine::Ref<engine::Button> _btn;
  ColorApples _typeColor = ColorApples::orange;
  AppleState _currentState = AppleState::normal;
};

}  // namespace Merrowind::Pandelby::SumaResta
