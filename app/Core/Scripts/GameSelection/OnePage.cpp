/*
 * Pairs buttons and games by index, stopping at the shorter list and skipping pairs with a null.
 */
#include "Core/Scripts/GameSelection/OnePage.h"

#include "Core/Scripts/GameSelection/SelectGameButton.h"

namespace Merrowind {

void OnePage::SetAllData() {
  for (size_t k = 0; k < datas.size() && k < btns.size(); ++k) {
    if (!btns[k] || !datas[k]) continue;
    btns[k]->SetData(*datas[k]);
    btns[k]->ShowButton();
  }
}

}  // namespace Merrowind
