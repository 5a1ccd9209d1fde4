// The letters scene's UI: the framework's behaviour as it is.
#pragma once
#include "Games/Learning/Core/Scripts/UI/LearningUI.h"

namespace Merrowind::Learning::Numbers {

class LetrasUI : public Merrowind::Learning::LearningUI {
public:
  using LearningUI::CurrentValueChange;
  bool isFirstTime = false;

  /// Forwards; numbers never reach the letters game.
  void CurrentValueChange(int number) override;
  void OnCompleteStage(bool isANewGame) override { LearningUI::OnCompleteStage(isANewGame); }
  void ShowAfterCongratulations() override { LearningUI::ShowAfterCongratulations(); }
  void HideAfterTime() override { LearningUI::HideAfterTime(); }
  void ShowAfterChanges() override { LearningUI::ShowAfterChanges(); }

protected:
  void Awake() override;
};

}  // namespace Merrowind::Learning::Numbers
