/*
 * Shows the gate's numbers as words and turns key taps into calls to the control, then shows the
 * answer on the keys and slots. Enabling the gate clears the previous round, and the control
 * supplies the new numbers through currentNumbers and DisplayNumbers. _filled is the one count
 * behind the slots: ShowSlots redraws them from it, so it must be called after each change.
 */
#include "Modules/Parental/ParentalUI.h"

#include "Modules/Parental/ParentalButtonCorrect.h"
#include "Modules/Parental/ParentalControl.h"
#include "Modules/Parental/ParentalTextNumbers.h"
#include "Modules/Parental/ParentalTranslation.h"
#include "Services/Localization/LocalizationManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Merrowind {

using Korrin::Localization::LocalizationManager;

void ParentalUI::Awake() {
  if (!_parentalControl) _parentalControl = GetGameObject()->GetComponent<ParentalControl>();
  if (!_parentalTranslation) _parentalTranslation = ParentalTranslation::Load();
}

void ParentalUI::OnEnable() { ResetButtons(); }

void ParentalUI::Start() {
  for (const auto& key : _numbersButtons) {
    if (!key || !key->Btn()) continue;
    const int digit = key->NumberValue;
    // The handler holds a bare this, so it is added under this owner and OnDestroy can remove it.
    key->Btn()->onClick.Add([this, digit] { NumberButtonPressed(digit); }, this);
    key->SetInteractable(true);
  }
  if (LocalizationManager::Instance) {
    // Remembers the manager subscribed to, so that OnDestroy unsubscribes from that same one.
    _subscribed = LocalizationManager::Instance;
    _subscribed->OnUpdateLanguage.Add(this, &ParentalUI::DisplayNumbers);
  }
}

void ParentalUI::OnDestroy() {
  for (const auto& key : _numbersButtons) {
    if (key && key->Btn()) key->Btn()->onClick.RemoveAll(this);
  }
  if (_subscribed) _subscribed->OnUpdateLanguage.Remove(this, &ParentalUI::DisplayNumbers);
}

void ParentalUI::DisplayNumbers() {
  // The gate's control may ask for this while the gate is being created, before Awake here.
  if (!_parentalTranslation) _parentalTranslation = ParentalTranslation::Load();
  builderString.clear();
  for (int n : currentNumbers) {
    builderString += (_parentalTranslation ? _parentalTranslation->GetTranslation(n) : std::string()) + ", ";
  }
  // Each word is followed by a comma and a space, so cutting at the last comma leaves "three,
  // seven, one" from "three, seven, one, ".
  const size_t comma = builderString.rfind(',');
  if (comma != std::string::npos) builderString.erase(comma);
  if (_numbersText) _numbersText->SetText(builderString);
}

void ParentalUI::NumberButtonPressed(int digit) {
  if (!_parentalControl) _parentalControl = GetGameObject()->GetComponent<ParentalControl>();
  if (!_parentalControl) return;
  // The control may already have told the responses when this returns, so the gate can be hidden
  // by the time the keys and slots below are updated.
  if (_parentalControl->OnEnterValue(digit)) {
    _filled = std::min(_filled + 1, static_cast<int>(_slots.size()));
    if (digit >= 1 && digit <= static_cast<int>(_numbersButtons.size())) {
      if (auto& key = _numbersButtons[static_cast<size_t>(digit - 1)]) {
        key->SetInteractable(false);
        key->SetImage(_correctButtonSprite);
      }
    }
    // Each slot shows the digit entered into it.
    if (_filled >= 1 && _filled <= static_cast<int>(_slotDigits.size()) &&
        _slotDigits[static_cast<size_t>(_filled - 1)]) {
      // _filled already counts this digit, so the second right digit goes to position 1.
      _slotDigits[static_cast<size_t>(_filled - 1)]->text = std::to_string(digit);
    }
    ShowSlots();
  } else {
    if (_parentalAnimator) _parentalAnimator->SetTrigger(ERROR_TRIGGER);
    // A miss clears the digits entered so far, in step with the control, which expects the first
    // number again.
    ResetButtons();
  }
}

void ParentalUI::ResetButtons() {
  for (const auto& key : _numbersButtons) {
    if (!key) continue;
    key->SetImage(_normalButtonSprite);
    key->SetInteractable(true);
  }
  _filled = 0;
  ShowSlots();
}

// Keeps further taps from reaching the control after a pass; ResetButtons unlocks the keys at the
// next opening.
void ParentalUI::AllCorrect() {
  for (const auto& key : _numbersButtons) {
    if (key) key->SetInteractable(false);
  }
}

void ParentalUI::ShowSlots() {
  for (size_t i = 0; i < _slots.size(); ++i) {
    const bool filled = static_cast<int>(i) < _filled;
    if (_slots[i]) _slots[i]->overrideSprite = filled ? _filledSlotSprite : _emptySlotSprite;
    if (i < _slotDigits.size() && _slotDigits[i]) _slotDigits[i]->GetGameObject()->SetActive(filled);
  }
}

}  // namespace Merrowind
