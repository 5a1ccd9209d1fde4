/*
 * Lights stars by index; UpdateStage and OnCompleteAllStages both go through the range check in
 * ActivateInIndex.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/StarsHandler.h"

#include "Games/Learning/Core/Scripts/UI/UIHandlers/Star.h"

namespace Merrowind::Learning {

void StarsHandler::DisableAll() {
  for (auto& star : _stars)
    if (star) star->Reset();
}

void StarsHandler::ActivateInIndex(int index) {
  if (index < 0 || index >= static_cast<int>(_stars.size())) return;
  if (Star* star = _stars[static_cast<size_t>(index)].Get()) star->Complete();
}

void StarsHandler::UpdateStage(int currentStage) { ActivateInIndex(currentStage - 1); }

// With no stars the index is -1, which the range check drops.
void StarsHandler::OnCompleteAllStages() { ActivateInIndex(static_cast<int>(_stars.size()) - 1); }

}  // namespace Merrowind::Learning
