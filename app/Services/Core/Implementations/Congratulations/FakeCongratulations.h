// A stand-in celebration: shows its object for three seconds, then closes by itself and runs
// its scene-bound callbacks.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merrowind {

class FakeCongratulations : public engine::Component {
public:
  /// How long it stays up, seconds.
  static constexpr float SHOWN_SECONDS = 3.0f;

  /// Scene-bound callbacks run when it closes.
  engine::Event<> closed_panel;

  /// Shows the object and closes it SHOWN_SECONDS later.
  void Show();
  /// Shows after seconds.
  void ShowWithDelay(float seconds);
  /// Hides the object and runs closed_panel.
  void CloseWindows();
};

}  // namespace Merrowind
