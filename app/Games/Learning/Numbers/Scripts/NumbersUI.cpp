/*
 * Adds the counting display to LearningUI's stage steps, and skips it when the reference is unset.
 */
#include "Games/Learning/Numbers/Scripts/NumbersUI.h"

#include "Games/Learning/Core/Scripts/UI/UIHandlers/IconDisplayHandler.h"

namespace Merrowind::Learning::Numbers {

void NumbersUI::Awake() {
  LearningUI::Awake();
  isFirstTime = true;
}

void NumbersUI::CurrentValueChange(int number) {
  LearningUI::CurrentValueChange(number);
  if (!_iconDisplayHandler) return;
  _iconDisplayHandler->SetAmount(number);
  // Only the first number after Awake shows icons here; for later ones ShowAfterChanges does it.
  if (isFirstTime) {
    isFirstTime = false;
    _iconDisplayHandler->ShowIcons();
  }
}

void NumbersUI::HideAfterTime() {
  if (_iconDisplayHandler) _iconDisplayHandler->HideAll();
  LearningUI::HideAfterTime();
}

void NumbersUI::ShowAfterChanges() {
  if (_iconDisplayHandler) {
    _iconDisplayHandler->OnNewStage();
    _iconDisplayHandler->ShowIcons();
  }
  LearningUI::ShowAfterChanges();
}

}  // namespace Merrowind::Learning::Numbers
