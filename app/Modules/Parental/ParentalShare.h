// Guards sharing a drawing: the share sheet opens only once the gate is passed.
// Writing the drawing is the drawing screen's; sharing it is Korrin::UI::Share's.
#pragma once
#include "Modules/Parental/ParentalResponses.h"
#include "engine/core/GameObject.h"

namespace Korrin::UI {
class Share;
}

namespace Merrowind {

class ParentalShare : public ParentalResponses {
public:
  engine::Ref<Korrin::UI::Share> shareComponent;
  /// The gate panel.
  engine::Ref<engine::GameObject> parentalPanel;

  /// Opens the gate (the drawing screen's share button calls this).
  void Show();
  /// Hides the gate, then shares the drawing with its message.
  void OnAllCorrect() override;
  /// Hides the gate.
  void OnAllFails() override;
};

}  // namespace Merrowind
