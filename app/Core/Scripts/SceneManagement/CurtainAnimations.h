// The curtain's animations: the two drapes slide in from the sides while the valance drops,
// and they part again, each ending with the event that reports the end to the curtain.
#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace Merrowind {

struct CurtainAnimations {
  /// Canvas units: where a drape's inner edge stands when closed and when open.
  static constexpr float CLOSED_EDGE = 40.0f;
  static constexpr float OPEN_EDGE = -1300.0f;
  /// Canvas units the valance rises above the top when open.
  static constexpr float VALANCE_HIDDEN = 280.0f;
  static constexpr float CLOSE_SECONDS = 0.9f;
  static constexpr float OPEN_SECONDS = 0.8f;

  /// States "Opened" (default), "Close", "Closed", "Open"; triggers "CloseTelon" and "OpenTelon".
  static std::shared_ptr<engine::AnimatorController> Controller();
};

}  // namespace Merrowind
