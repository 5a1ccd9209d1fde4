// The answer box: it shows the value to find and takes the answers dropped on it. Its animator
// applies the stored next value while the box is hidden and the right-answer look on "Correct".
#pragma once
#include <memory>
#include <string>

#include "Games/Learning/Core/Scripts/Interfaces/IAnswerDropeable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Merrowind::Learning {

class AnswerTextHandler : public engine::Component, public IAnswerDropeable {
public:
  /// Animation event names the box's clips call.
  static constexpr const char* UPDATE_EVENT = "UpdateWithDelay";
  static constexpr const char* STROKE_EVENT = "ChangeStroke";

  /// Scene data: the label and the ring, their sprites and colours.
  engine::Ref<engine::Text> txt;
  engine::Ref<engine::Image> _strokeImage;
  std::shared_ptr<engine::Sprite> _strokeNormalSprite;
  std::shared_ptr<engine::Sprite> _strokeCorrectSprite;
  engine::Color _normalColor = engine::Color::Black();
  engine::Color _correctColor = engine::Color::White();
  /// Seconds; kept as authored data, the animations set the pace.
  float TimeDelay = 1.0f;
  /// The value shown once the box has been hidden.
  std::string nextValue;
  bool firstTime = true;

  /// Stores the next value; the very first call shows it at once.
  void UpdateText(const std::string& value);
  /// Normal look, then the stored value.
  void UpdateWithDelay();
  /// The right-answer look.
  void ChangeStroke();
  /// Animator trigger "Correct".
  void OnCorrect();
  /// Animator trigger "Show".
  void Show();
  /// Animator trigger "Hide".
  void Hide();
  /// Hands a dropped answer to the scene's letters or numbers manager.
  void DropMeAnAnswer(const std::string& value) override;

protected:
  void Awake() override;

private:
  engine::Ref<engine::Animator> _anim;
};

}  // namespace Merrowind::Learning
