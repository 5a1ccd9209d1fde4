// Closes the gate when the adult gives up, so a child who tapped at random is back where they
// were. Passing is left to the other responses.
#pragma once
#include "Modules/Parental/ParentalResponses.h"
#include "engine/core/GameObject.h"

namespace Merrowind {

/// Hides the gate panel on give-up.
class ParentalClose : public ParentalResponses {
public:
  /// The gate panel to hide.
  engine::Ref<engine::GameObject> parentalPanel;

  /// Does nothing: passing is the other responses' business.
  void OnAllCorrect() override {}
  /// Hides the gate panel.
  void OnAllFails() override;
};

}  // namespace Merrowind
