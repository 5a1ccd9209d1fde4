/*
 * Plays a task as a timed coroutine that can be cancelled. UpdateUI stops whatever is running,
 * resets the count and starts ShowSuma or ShowResta, which alternate label triggers, apple changes
 * and waits, then ask the manager for the tutorial. Taps arrive separately through UpdateCount,
 * which compares the count with the manager's answer. The operands must be in numbersEnter before
 * UpdateUI runs, as the coroutines read them from there.
 */
#include "Games/SumaResta/Scripts/SumaRestaUI.h"

#include <fmt/format.h>

#include "Games/SumaResta/Scripts/AppleS/AppleContainer.h"
#include "Games/SumaResta/Scripts/AppleS/AppleData.h"
#include "Games/SumaResta/Scripts/PickupSystem/NumberBtn.h"
#include "Games/SumaResta/Scripts/SumaRestaManager.h"
#include "Games/SumaResta/Scripts/Sound/SoundController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void SumaRestaUI::Awake() {
  countClicks = 0;
  for (const auto& data : _appleDataList) {
    if (!data) continue;
    data->GenerateDictionary();
    // If two entries share a colour, the later one in the list replaces the earlier.
    _dictionaryAppleData[data->TypeColor()] = data;
  }
}

void SumaRestaUI::SetLabels() {
  for (size_t k = 0; k < 2 && k < numbersEnter.size(); ++k)
    if (numbersText[k]) numbersText[k]->text = std::to_string(numbersEnter[k]);
}

void SumaRestaUI::Trigger(int label, const char* trigger) {
  if (auto& anim = numbersTextAnimators[static_cast<size_t>(label)]) anim->SetTrigger(trigger);
}

// Stopping the coroutine alone is not enough: the heaps carry out their own changes, so each is
// told to stop as well.
void SumaRestaUI::StopShowing() {
  if (_showing) StopCoroutine(_showing);
  _showing = {};
  for (const auto& c : applesContainers)
    if (c) c->StopChanges();
}

void SumaRestaUI::UpdateUI() {
  // A task shown while the last one is still coming in replaces it: the old showing must not
  // bring its apples into the new task.
  StopShowing();
  countClicks = 0;
  if (numbersEnter.size() < 2) return;
  SetLabels();
  if (!isResta) {
    for (size_t k = 0; k < 2; ++k)
      if (applesContainers[k]) applesContainers[k]->SetApplesToShow(numbersEnter[k]);
    _showing = StartCoroutine(ShowSuma());
  } else {
    // A subtraction fills only the first heap with the first operand; the second operand is later
    // taken away from that same heap.
    if (applesContainers[0]) applesContainers[0]->SetApplesToShow(numbersEnter[0]);
    _showing = StartCoroutine(ShowResta());
  }
}

Routine SumaRestaUI::ShowSuma() {
  for (int k = 0; k < 2; ++k) {
    AppleContainer* heap = applesContainers[static_cast<size_t>(k)].Get();
    Trigger(k, "Show");
    if (heap) heap->SetDefault();
    co_await Wait(LABEL_LEAD);
    if (heap) heap->DisplayApples();
    // The second operand waits until the first heap has had time to come in; a missing heap still
    // takes one second, so the labels keep their pace.
    const float wait = heap ? heap->GetTimeToShowApples() : 1.0f;
    Log::Info(fmt::format("Stimated time to finish show apples: {0}", wait));
    co_await Wait(wait);
  }
  // The handle is emptied once the showing is done, so a later StopShowing does not try to stop a
  // finished coroutine.
  _showing = {};
  if (SumaRestaManager::Instance) SumaRestaManager::Instance->DisplayTutorial();
}

Routine SumaRestaUI::ShowResta() {
  AppleContainer* heap = applesContainers[0].Get();
  if (heap) heap->SetDefault();
  Trigger(0, "Show");
  co_await Wait(LABEL_LEAD);
  if (heap) heap->DisplayApples();
  // The wait grows with the heap, one APPLE_STEP for each apple plus a second: 6 apples wait 6
  // steps + 1 s before the second label shows.
  co_await Wait(numbersEnter[0] * AppleContainer::APPLE_STEP + 1.0f);
  Trigger(1, "Show");
  co_await Wait(LABEL_LEAD);
  if (heap) heap->UpdateRestaApples(numbersEnter[1]);
  co_await Wait(heap ? heap->GetTimeToShowApplesResta(numbersEnter[1]) : 1.0f);
  _showing = {};
  if (SumaRestaManager::Instance) SumaRestaManager::Instance->DisplayTutorial();
}

void SumaRestaUI::SetChoises(const std::vector<int>& choices) {
  for (size_t i = 0; i < _numberBtns.size() && i < choices.size(); ++i)
    if (_numberBtns[i]) _numberBtns[i]->SetupNumberValue(choices[i]);
}

Transform* SumaRestaUI::GetNumberCorrectTransform(int value) const {
  for (const auto& btn : _numberBtns)
    if (btn && btn->NumberValue == value) return btn->GetTransform();
  return nullptr;
}

void SumaRestaUI::UpdateCount() {
  ++countClicks;
  Log::Info("Apples clickeds: " + std::to_string(countClicks));
  if (SoundController::Instance) SoundController::Instance->PlayNumber(countClicks);
  SumaRestaManager* manager = SumaRestaManager::Instance;
  // Testing for equality schedules the reset only on the tap that reaches the answer: with answer
  // 5, the fifth tap does it, and a sixth before the reset schedules nothing more.
  if (manager && countClicks == manager->Result()) {
    // Only for the task that was counted: a new task already starts from whole apples.
    const uint64_t task = manager->TaskNumber();
    Invoke([this, task] {
      if (SumaRestaManager::Instance && SumaRestaManager::Instance->TaskNumber() == task) ResetStates();
    }, COUNT_RESET_DELAY);
  }
}

void SumaRestaUI::ResetStates() {
  for (const auto& c : applesContainers)
    if (c) c->ResetStates();
  countClicks = 0;
}

void SumaRestaUI::HideNumbers() {
  Trigger(0, "Hide");
  Trigger(1, "Hide");
}

std::shared_ptr<Sprite> SumaRestaUI::GetAppleSprite(ColorApples colour, AppleState state) const {
  // Looks up with find because operator[] would insert an empty entry for an unknown colour and
  // cannot be used in a const method.
  auto it = _dictionaryAppleData.find(colour);
  return it == _dictionaryAppleData.end() || !it->second ? nullptr : it->second->GetSprite(state);
}

}  // namespace Merrowind::Pandelby::SumaResta
