/*
 * Turns the gate's two outcomes into scene changes; without a scene controller, neither outcome
 * has an effect here.
 */
#include "Modules/Parental/ParentalChangeScene.h"

#include "Core/Scripts/SceneManagement/SceneManagerController.h"

namespace Merrowind {

void ParentalChangeScene::OnAllCorrect() {
  if (SceneManagerController::Instance) SceneManagerController::Instance->ChangeNext();
}

void ParentalChangeScene::OnAllFails() {
  if (SceneManagerController::Instance) SceneManagerController::Instance->ChangeBack();
}

}  // namespace Merrowind
