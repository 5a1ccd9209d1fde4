// The animator controllers of the learning scenes: answer buttons ("Press", "Show", "Hide"),
// the answer box ("Correct", "Show", "Hide" and the events that change its look) and stars ("IsOn").
#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace Merrowind::Learning {

struct LearningAnimations {
  /// Seconds the box's hide takes before its next value is applied (it is out of sight then).
  static constexpr float BOX_HIDDEN_AT = 0.25f;

  /// An answer button: idle, a squeeze on "Press", a shrink away on "Hide", a pop on "Show".
  static std::shared_ptr<engine::AnimatorController> Button();
  /// The answer box: a bounce with the right-answer look on "Correct", hide (the next value is
  /// applied once it is out of sight) and show.
  static std::shared_ptr<engine::AnimatorController> AnswerBox();
  /// A star: unlit, or lit with a pop that ends by switching its animator off.
  static std::shared_ptr<engine::AnimatorController> Star();
};

}  // namespace Merrowind::Learning
