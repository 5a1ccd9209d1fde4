/*
 * Passes its calls on to LearningUI and keeps isFirstTime true until the first number arrives.
 */
#include "Games/Learning/Letras/Scripts/LetrasUI.h"

namespace Merrowind::Learning::Numbers {

void LetrasUI::Awake() {
  LearningUI::Awake();
  isFirstTime = true;
}

void LetrasUI::CurrentValueChange(int number) {
  LearningUI::CurrentValueChange(number);
  isFirstTime = false;
}

}  // namespace Merrowind::Learning::Numbers
