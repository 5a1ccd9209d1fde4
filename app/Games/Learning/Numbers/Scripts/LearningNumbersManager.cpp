/*
 * Fills the numbers game with its values, sends each stage's number to the UI and starts a new
 * game on each win while enabled.
 */
#include "Games/Learning/Numbers/Scripts/LearningNumbersManager.h"

#include <fmt/format.h>

namespace Merrowind::Learning {

void LearningNumbersManager::GenerateValues() {
  // Clearing first keeps a repeated call from appending a second run.
  learnObject->allValues.clear();
  for (int n = 1; n <= _maxValue; ++n) learnObject->allValues.push_back(n);
}

void LearningNumbersManager::NewStage() {
  LearningManager<int>::NewStage();
  if (UI && !learnObject->allValues.empty()) UI->CurrentValueChange(learnObject->currentValue);
}

void LearningNumbersManager::TestShufleOrders() {
  // Replaces learnObject, so a game in progress loses its values.
  learnObject = std::make_unique<TypeToLearn<int>>();
  GenerateValues();
  for (size_t i = 0; i < learnObject->allValues.size(); ++i) {
    engine::Log::Info(fmt::format("value {0}: {1}", i, learnObject->allValues[i]));
  }
}

void LearningNumbersManager::OnEnable() {
  LearningManager<int>::OnEnable();
  WinEvent.Add([this] { NewGame(); }, this);
}

void LearningNumbersManager::OnDisable() {
  LearningManager<int>::OnDisable();
  WinEvent.RemoveAll(this);
}

}  // namespace Merrowind::Learning
