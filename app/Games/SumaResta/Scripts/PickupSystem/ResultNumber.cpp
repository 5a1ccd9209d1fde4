/*
 * Displays the number in the result box and passes drops on without judging them. DropMeNumber
 * doesn't fill the box itself: it tells SumaRestaManager, and the box changes when SetNumber is
 * called. SetNumber switches the looks and advances _entry, by which OnError recognises its own
 * number later.
 */
#include "Games/SumaResta/Scripts/PickupSystem/ResultNumber.h"

#include "Games/SumaResta/Scripts/SumaRestaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void ResultNumber::Awake() {
  if (Btn) Btn->onClick.Add([this] { OnClickBtn(); }, this);
}

void ResultNumber::SetNumber(int n) {
  resultEnter.numberEnter = n;
  // Emptying the box advances the counter too, so Clean also disarms a clearing that is still
  // pending.
  ++_entry;
  if (emptyImage) emptyImage->GetGameObject()->SetActive(n < 0);
  if (fillImage) fillImage->GetGameObject()->SetActive(n >= 0);
  if (numberText) {
    numberText->GetGameObject()->SetActive(n >= 0);
    if (n >= 0) numberText->text = std::to_string(n);
  }
}

void ResultNumber::OnClickBtn() {
  if (emptyImage && emptyImage->GetGameObject()->IsActiveSelf()) return;
  // SetNumber writes only numberEnter, so isEnter has to be reset here.
  resultEnter = {false, -1};
  SetNumber(-1);
}

void ResultNumber::OnError() {
  // Only the wrong number itself is taken out: a number dropped since (the right one, or the
  // next task's empty box) must stay as it is.
  const uint64_t wrong = _entry;
  // If a wrong 7 made _entry 4 and a 9 arrives within the delay, _entry is 5 and the 9 stays.
  Invoke([this, wrong] {
    if (_entry == wrong) OnClickBtn();
  }, ERROR_CLEAR_DELAY);
}

void ResultNumber::Clean() {
  resultEnter = {false, -1};
  SetNumber(-1);
}

void ResultNumber::ShowHide(bool shown) { GetGameObject()->SetActive(shown); }

void ResultNumber::DropMeNumber(int number) {
  Log::Info("IsTaking a drop");
  if (SumaRestaManager::Instance) SumaRestaManager::Instance->OnEnterNumber(number);
}

}  // namespace Merrowind::Pandelby::SumaResta
