/*
 * Runs the game as a loop driven by events. NewGameWith hands a task to the result handler and the
 * UI; a dropped number goes through OnEnterNumber to the result handler, whose events come back as
 * OnWin or OnError. A win leads, after a delay, to the celebration, and closing that starts the
 * next task. The task number and the won flag, both renewed by NewGameWith, keep late callbacks
 * and extra drops from acting on the wrong task.
 */
#include "Games/SumaResta/Scripts/SumaRestaManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/Tutorial/HandPress.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Games/SumaResta/Scripts/AppleS/Apple.h"
#include "Games/SumaResta/Scripts/PickupSystem/ResultNumberHandler.h"
#include "Games/SumaResta/Scripts/SumaRestaUI.h"
#include "Games/SumaResta/Scripts/Sound/SoundController.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void SumaRestaManager::Awake() {
  Instance = this;
  _uiManager = GetComponent<SumaRestaUI>();
  _resultHandler = GetComponent<ResultNumberHandler>();
  _soundController = GetComponent<SoundController>();
  PreferenceStore& prefs = PreferenceStore::Main();
  const char* key = IsSuma ? ISFIRSTIMESUMA_PF : ISFIRSTIMERESTA_PF;
  const int shown = prefs.GetInt(key, 0);
  // With a limit of 3, stored counts 0, 1 and 2 turn the tutorial on and a stored 3 does not. The
  // visit is counted here, before any hand appears, so leaving early still uses one up.
  if (shown <= timesToShowTutoHand - 1) {
    hasToShowTutorial = true;
    prefs.SetInt(key, shown + 1);
    prefs.Save();
  }
}

void SumaRestaManager::OnEnable() {
  if (_resultHandler) {
    _resultHandler->OnCorrectEvent.Add(this, &SumaRestaManager::OnWin);
    _resultHandler->OnErrorEvent.Add(this, &SumaRestaManager::OnError);
  }
  HandPress::PressComplete.Add(this, &SumaRestaManager::OnPressTutorialEnd);
  Congratulations::PanelCloseEvent.Add(this, &SumaRestaManager::OnCloseCongratz);
}

// Mirrors OnEnable pair by pair. HandPress and Congratulations hold static events that outlive
// this component, so a handler left on them would be called on a destroyed object.
void SumaRestaManager::OnDisable() {
  if (_resultHandler) {
    _resultHandler->OnCorrectEvent.Remove(this, &SumaRestaManager::OnWin);
    _resultHandler->OnErrorEvent.Remove(this, &SumaRestaManager::OnError);
  }
  HandPress::PressComplete.Remove(this, &SumaRestaManager::OnPressTutorialEnd);
  Congratulations::PanelCloseEvent.Remove(this, &SumaRestaManager::OnCloseCongratz);
}

void SumaRestaManager::Start() { NewGame(); }

void SumaRestaManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SumaRestaManager::NewGame() {
  if (IsSuma)
    GenerateSum();
  else
    GenerateResta();
  // The generators leave their draw in _operandos; passing it on sends drawn and given operands
  // through the same setup.
  NewGameWith(_operandos[0], _operandos[1]);
}

void SumaRestaManager::NewGameWith(int first, int second) {
  // Raised before anything else, so a delayed step that captured the old number no longer matches
  // and does nothing.
  ++_taskNumber;
  _won = false;
  _operandos = {first, second};
  _result = IsSuma ? first + second : first - second;
  if (_resultHandler) {
    _resultHandler->ResetResulEnters();
    _resultHandler->SetResult(_result);
    _resultHandler->ShowOrHideNumbers();
  }
  if (_uiManager) {
    // The order matters: GetChoises reads _result, and the tutorial's target below is found by
    // searching the buttons for the value they were just given.
    _uiManager->SetChoises(GetChoises());
    _uiManager->numbersEnter = {_operandos[0], _operandos[1]};
    _uiManager->UpdateUI();
    if (hasToShowTutorial && _tutController)
      _tutController->initPoint = _uiManager->GetNumberCorrectTransform(_result);
  }
  Log::Info("Result: " + std::to_string(_result));
}

void SumaRestaManager::GenerateSum() {
  int a = 0, b = 0;
  do {
    a = Random::Range(1, 13);
    // Range leaves out its upper bound, so a is 1 to 12 and the sum never passes 20: a = 8 allows
    // b up to 12, a = 9 up to 11, and a = 12 up to 8. When the previous sum added 0, both operands
    // are drawn again until b is not 0.
    b = a <= 8 ? Random::Range(0, 13) : Random::Range(0, 21 - a);
  } while (previousHasZero && b == 0);
  _operandos = {a, b};
  _result = a + b;
  previousHasZero = b == 0;
}

void SumaRestaManager::GenerateResta() {
  const int a = Random::Range(1, maxNumber + 1);
  // b stays below a, so the answer is at least 1: a = 5 gives b from 0 to 4 and answers from 5
  // down to 1.
  const int b = Random::Range(0, a);
  _operandos = {a, b};
  _result = a - b;
}

std::vector<int> SumaRestaManager::GetChoises() const {
  std::vector<int> choices{Random::Range(0, 21)};
  while (choices.size() < 4) {
    const int v = Random::Range(0, 21);
    if (std::find(choices.begin(), choices.end(), v) == choices.end()) choices.push_back(v);
  }
  // Overwriting one slot keeps the four values different, because the answer was in none of them:
  // 3, 7, 12, 19 with answer 9 can become 3, 9, 12, 19.
  if (std::find(choices.begin(), choices.end(), _result) == choices.end())
    choices[static_cast<size_t>(Random::Range(0, 4))] = _result;
  if (choices.size() < 4) Log::Error("Values not enought");
  return choices;
}

void SumaRestaManager::UpdateCountedApples() {
  if (_uiManager) _uiManager->UpdateCount();
}

void SumaRestaManager::OnEnterNumber(int numberEnter) {
  // One win per task: a second right number before the next task only plays the drop.
  if (!_won && _resultHandler) _resultHandler->EnterResult(numberEnter);
  if (_soundController) _soundController->PlayeEffectDropNumberInBox();
}

void SumaRestaManager::PlayAudio(int countClicks) {
  if (_soundController) _soundController->PlayNumber(countClicks);
}

void SumaRestaManager::OnWin() {
  _won = true;
  if (_soundController) _soundController->PlayCorrect();
  // Captured by value, so if another task begins within the delay, the celebration of this one is
  // dropped.
  const uint64_t task = _taskNumber;
  Invoke([this, task] {
    if (_taskNumber == task) ShowCongrats();
  }, CONGRATS_DELAY);
}

void SumaRestaManager::ShowCongrats() {
  if (congrats) congrats->Show();
  if (_uiManager) _uiManager->HideNumbers();
}

void SumaRestaManager::OnError() {
  Log::Info("Incorrect result");
  if (_soundController) _soundController->PlayError();
}

void SumaRestaManager::OnCloseCongratz() {
  if (adShower)
    adShower->ShowAdsHere(IsSuma ? Korrin::Ads::EventsToShowAds::SumasCongratulations
                                 : Korrin::Ads::EventsToShowAds::RestasCongratulations,
                          true, false);
  NewGame();
}

void SumaRestaManager::DisplayTutorial() {
  if (!hasToShowTutorial) return;
  if (_tutController) _tutController->GetGameObject()->SetActive(true);
  if (_pressTutorial) _pressTutorial->GetGameObject()->SetActive(true);
  // The end of every task's showing calls this, so clearing the flag limits the hands to one
  // appearance per visit.
  hasToShowTutorial = false;
}

void SumaRestaManager::OnPressTutorialEnd() {
  if (_firstApple) _firstApple->OnClick();
}

void SumaRestaManager::TestSumandos() {
  previousHasZero = false;
  int corrects = 0, incorrects = 0;
  for (int i = 0; i < 100; ++i) {
    GenerateSum();
    Log::Info(fmt::format("Iteration {0}: resultado:{1} Opereandos: {2} + {3}", i, _result, _operandos[0],
                          _operandos[1]));
    // The limit of 12 holds for both operands: a is drawn up to 12, and b reaches 12 only when a
    // is at most 8.
    const bool sound = _result <= 20 && _operandos[0] <= 12 && _operandos[1] <= 12 &&
                       _result == _operandos[0] + _operandos[1];
    (sound ? corrects : incorrects)++;
  }
  Log::Info("Corrects " + std::to_string(corrects));
  Log::Info("Inorrects " + std::to_string(incorrects));
  _result = 0;
  _operandos = {0, 0};
}

void SumaRestaManager::TestRestaOptions() {
  // One draw serves all 20 lists below, since GetChoises only reads _result.
  GenerateResta();
  Log::Info(fmt::format("Iteration {0}: resultado:{1} Opereandos: {2} + {3}", 0, _result, _operandos[0],
                        _operandos[1]));
  int corrects = 0, incorrects = 0;
  for (int i = 0; i < 20; ++i) {
    const std::vector<int> choices = GetChoises();
    const bool sound = choices.size() == 4 && std::find(choices.begin(), choices.end(), _result) != choices.end();
    (sound ? corrects : incorrects)++;
  }
  Log::Info("Corrects " + std::to_string(corrects));
  Log::Info("Inorrects " + std::to_string(incorrects));
  // The generators write into the live task's fields, so the last test draw is wiped from them.
  _result = 0;
  _operandos = {0, 0};
}

}  // namespace Merrowind::Pandelby::SumaResta
