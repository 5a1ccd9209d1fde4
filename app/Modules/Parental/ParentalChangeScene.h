// Leaves through the scene's controller once the gate is passed (next) or given up (back).
#pragma once
#include "Modules/Parental/ParentalResponses.h"

namespace Merrowind {

/// Uses the scene controller's next and back scenes.
class ParentalChangeScene : public ParentalResponses {
public:
  /// Asks SceneManagerController::ChangeNext(), when the scene has a controller.
  void OnAllCorrect() override;
  /// Asks SceneManagerController::ChangeBack(), when the scene has a controller.
  void OnAllFails() override;
};

}  // namespace Merrowind
