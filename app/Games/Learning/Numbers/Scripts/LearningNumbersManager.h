// The numbers game: the numbers 1 to _maxValue, one per stage, the answer box showing the
// number and the counting display as many icons.
#pragma once
#include "Games/Learning/Core/Scripts/LearningManager.h"

namespace Merrowind::Learning {

class LearningNumbersManager : public LearningManager<int> {
public:
  /// Scene data: the largest number taught.
  int _maxValue = 20;

  void NewStage() override;
  void OnLoss() override {}
  void GenerateValues() override;
  /// Logs a fresh list of the values, one line per entry (a developer's aid).
  void TestShufleOrders();

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind::Learning
