// Sits on the press hand: the end of its press animation hides the hand and tells whoever
// listens (a game waits for it before letting the child play).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merrowind {

class HandPress : public engine::Component {
public:
  /// The animation event name that ends a press.
  static constexpr const char* END_EVENT = "OnEndPressAnimation";

  /// Raised when a press animation has played to its end.
  static inline engine::Event<> PressComplete;

  /// Called at the end of the press animation: raises PressComplete and hides the hand.
  void OnEndPressAnimation();

protected:
  void Awake() override;
};

}  // namespace Merrowind
