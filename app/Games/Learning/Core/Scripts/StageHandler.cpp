/*
 * Counts answers and raises NewStageEvent while the count differs from stageMax; on a match
 * CompleteAllStagesEvent goes out before the count returns to 0, so its handlers still read the
 * full count.
 */
#include "Games/Learning/Core/Scripts/StageHandler.h"

#include "engine/core/Log.h"

namespace Merrowind::Learning {

void StageHandler::Awake() {
  Instance = this;
  currentStage = 0;
}

void StageHandler::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool StageHandler::IncreaseAndCheckStage() {
  ++currentStage;
  if (currentStage != stageMax) {
    NewStageEvent.Raise();
    return false;
  }
  engine::Log::Info("-------------Complete all Stages--------------");
  CompleteAllStagesEvent.Raise();
  currentStage = 0;
  return true;
}

}  // namespace Merrowind::Learning
