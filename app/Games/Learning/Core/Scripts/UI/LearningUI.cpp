/*
 * Times what the scene shows between questions. OnCompleteStage plays the box's animation, hides
 * the buttons and the box after 1.0 s and, unless a game ended, shows them again at 1.8 s with the
 * labels stored by then. The events of StageHandler move the egg and the stars separately from
 * that. After a finished game the showing is left to ShowAfterCongratulations, which runs when the
 * celebration panel closes; both paths end by raising ShowUiComplete.
 */
#include "Games/Learning/Core/Scripts/UI/LearningUI.h"

#include <fmt/format.h>

#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Games/Learning/Core/Scripts/StageHandler.h"
#include "Games/Learning/Core/Scripts/UI/ButtonAnswer.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/AnswerTextHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/StarsHandler.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Merrowind::Learning {

using namespace engine;

void LearningUI::Awake() {}

void LearningUI::OnEnable() {
  // Each Add here needs its Remove in OnDisable: the events are static and outlive this component,
  // so a leftover listener could be called on a destroyed object.
  StageHandler::NewStageEvent.Add(this, &LearningUI::OnNewGame);
  StageHandler::CompleteAllStagesEvent.Add(this, &LearningUI::OnCompleteAllStages);
  Congratulations::PanelCloseEvent.Add(this, &LearningUI::ShowAfterCongratulations);
}

void LearningUI::OnDisable() {
  StageHandler::NewStageEvent.Remove(this, &LearningUI::OnNewGame);
  StageHandler::CompleteAllStagesEvent.Remove(this, &LearningUI::OnCompleteAllStages);
  Congratulations::PanelCloseEvent.Remove(this, &LearningUI::ShowAfterCongratulations);
}

void LearningUI::Start() {
  if (_starHandler) _starHandler->DisableAll();
}

void LearningUI::OnNewGame() {
  // StageHandler counts before it raises the event, so the first right answer of a longer game
  // arrives here as stage 1, not 0.
  const int stage = StageHandler::Instance ? StageHandler::Instance->currentStage : 0;
  if (_eggHandler) _eggHandler->UpdateStage(stage);
  if (_starHandler) _starHandler->UpdateStage(stage);
}

void LearningUI::OnCompleteAllStages() {
  if (_eggHandler) _eggHandler->OnCompleteAllStages();
  if (_starHandler) _starHandler->OnCompleteAllStages();
  if (_congratulationPanel) _congratulationPanel->ShowWithDelay(CONGRATULATIONS_DELAY);
}

void LearningUI::ShowAfterCongratulations() {
  // EggHandler took the next egg's data when the game was won but left the finished picture up;
  // this call is what makes the new egg visible.
  if (_eggHandler) _eggHandler->UpdateImagesNow();
  if (_starHandler) _starHandler->DisableAll();
  ShowAfterChanges();
  if (adShower) adShower->ShowAdsHere(eventToShowAds, true, false);
  TriggerUIComplete();
}

void LearningUI::CurrentValueChange(const std::string& v) {
  Log::Info("Change the string: " + v);
  if (_answerTextHandler) _answerTextHandler->UpdateText(v);
}

void LearningUI::CurrentValueChange(int number) {
  Log::Info(fmt::format("Change the number: {}", number));
  if (_answerTextHandler) _answerTextHandler->UpdateText(std::to_string(number));
}

void LearningUI::OnCompleteStage(bool isANewGame) {
  Log::Info("Complete Stage hidding objets");
  if (_answerTextHandler) _answerTextHandler->OnCorrect();
  Invoke([this] { HideAfterTime(); }, HIDE_DELAY);
  // Hiding at 1.0 s and showing at 1.8 s leaves 0.8 s for the hide animation and the change of
  // values. After the winning answer only the hide is scheduled, and the celebration opens at 1.7
  // s over an already hidden question.
  if (!isANewGame) {
    Invoke([this] { ShowAfterChanges(); }, SHOW_DELAY);
    Invoke([this] { TriggerUIComplete(); }, SHOW_DELAY);
  }
}

void LearningUI::TriggerUIComplete() { ShowUiComplete.Raise(); }

void LearningUI::ShowAllObjects() {
  if (_eggHandler) _eggHandler->UpdateImagesNow();
  ShowAfterChanges();
}

void LearningUI::HideAfterTime() {
  for (auto& b : btns)
    if (b) b->Hide();
  if (_answerTextHandler) _answerTextHandler->Hide();
}

void LearningUI::ShowAfterChanges() {
  for (auto& b : btns)
    if (b) b->UpdateAndShow();
  if (_answerTextHandler) _answerTextHandler->Show();
}

void LearningUI::SetBtnsText(const std::vector<std::string>& txts) {
  for (size_t i = 0; i < btns.size(); ++i) {
    // Buttons without a text are blanked, so they cannot keep a value from the stage before: with
    // 4 buttons and 3 texts, the button at index 3 gets an empty label. Texts beyond the last
    // button are ignored.
    if (btns[i]) btns[i]->SetText(i < txts.size() ? txts[i] : std::string());
  }
}

void LearningUI::ShowResult() {
  if (_answerTextHandler) _answerTextHandler->Show();
}

Transform* LearningUI::GetBtnWithCorrectValue(int index) const {
  // The range is tested before the element is read, so -1 and btns.size() both give nullptr, as
  // does an unset button.
  if (index < 0 || index >= static_cast<int>(btns.size()) || !btns[static_cast<size_t>(index)]) return nullptr;
  return btns[static_cast<size_t>(index)]->GetTransform();
}

}  // namespace Merrowind::Learning
