// The numbers scene's UI: the framework's behaviour plus the counting display, which hides with
// the buttons and comes back with the next picture and the new count.
#pragma once
#include "Games/Learning/Core/Scripts/UI/LearningUI.h"

namespace Merrowind::Learning {
class IconDisplayHandler;
}

namespace Merrowind::Learning::Numbers {

class NumbersUI : public Merrowind::Learning::LearningUI {
public:
  using LearningUI::CurrentValueChange;
  /// Scene data: the counting display.
  engine::Ref<IconDisplayHandler> _iconDisplayHandler;
  bool isFirstTime = false;

  /// The box's number and the display's count; the first stage shows its icons at once.
  void CurrentValueChange(int number) override;
  void OnCompleteStage(bool isANewGame) override { LearningUI::OnCompleteStage(isANewGame); }
  void ShowAfterCongratulations() override { LearningUI::ShowAfterCongratulations(); }
  /// Hides the icons, then the buttons and the box.
  void HideAfterTime() override;
  /// The next picture and the new count of icons, then the buttons and the box.
  void ShowAfterChanges() override;

protected:
  void Awake() override;
};

}  // namespace Merrowind::Learning::Numbers
