/*
 * Turns a tap on one apple into a state change, a new picture and at most one report to
 * SumaRestaManager. State and drawing are separate steps: ChangeColor, ChangeStateToBited and
 * ChangeToEmptyState only store a value, so the caller has to run UpdateImage afterwards, while
 * ResetState redraws by itself. isCounted blocks further reports until ResetState or the heap
 * clears it.
 */
#include "Games/SumaResta/Scripts/AppleS/Apple.h"

#include "Games/SumaResta/Scripts/SumaRestaManager.h"
#include "Games/SumaResta/Scripts/SumaRestaUI.h"
#include "Games/SumaResta/Scripts/Sound/SoundController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void Apple::Awake() {
  _btn = GetComponent<Button>();
  if (_btn) _btn->onClick.Add([this] { OnClick(); }, this);
  RegisterOperation(APPEAR_EVENT, [this](const MessageArg&) { PlaySoundAppear(); });
}

void Apple::OnClick() {
  if (_currentState == AppleState::empty) return;
  // An apple already at MaxState keeps its state and picture but still goes on to the counting
  // below.
  if (_currentState != MaxState) {
    _currentState = AppleState::eated;
    UpdateImage();
  }
  if (isCounted) return;
  isCounted = true;
  if (SumaRestaManager::Instance) SumaRestaManager::Instance->UpdateCountedApples();
}

void Apple::ChangeColor(ColorApples colour) { _typeColor = colour; }

void Apple::ChangeStateToBited() {
  if (_currentState != MaxState) _currentState = AppleState::eated;
}

void Apple::ChangeToEmptyState() { _currentState = AppleState::empty; }

void Apple::ResetState(bool forceToReset) {
  // Without force a normal apple leaves here with isCounted untouched, so a caller that needs the
  // count cleared must do that itself, as AppleContainer::SetDefault does.
  if (_currentState == AppleState::normal && !forceToReset) return;
  _currentState = AppleState::normal;
  isCounted = false;
  UpdateImage();
}

void Apple::PlaySoundAppear() {
  if (SoundController::Instance) SoundController::Instance->PlayEffectAppleAppear();
}

void Apple::UpdateImage() {
  if (!_imageApple || !SumaRestaManager::Instance) return;
  SumaRestaUI* ui = SumaRestaManager::Instance->UiManager();
  if (!ui) return;
  // When there is no sprite for this colour and state, the previous picture stays.
  if (auto sprite = ui->GetAppleSprite(_typeColor, _currentState)) _imageApple->sprite = sprite;
}

}  // namespace Merrowind::Pandelby::SumaResta
