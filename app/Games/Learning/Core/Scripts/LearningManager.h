// The listen-and-match game cycle over values of type T: each stage speaks a value, shows it and
// offers candidates on the buttons; a right drop moves the game on, a wrong one only sounds.
// The values themselves and how the UI shows them are the concrete game's.
#pragma once
#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Games/Learning/Core/Scripts/GameSetup.h"
#include "Games/Learning/Core/Scripts/Interfaces/IGameManegeable.h"
#include "Games/Learning/Core/Scripts/Sound/SoundController.h"
#include "Games/Learning/Core/Scripts/StageHandler.h"
#include "Games/Learning/Core/Scripts/TypeToLearn.h"
#include "Games/Learning/Core/Scripts/UI/ButtonAnswer.h"
#include "Games/Learning/Core/Scripts/UI/LearningUI.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind::Learning {

template <class T>
class LearningManager : public engine::Component, public IGameManegeable {
public:
  /// Seconds from the first frame to the first spoken value.
  static constexpr float FIRST_VALUE_DELAY = 0.75f;
  /// Seconds from the next stage on screen to its spoken value.
  static constexpr float NEXT_VALUE_DELAY = 0.7f;
  /// Visits of a scene that show the tutorial.
  static constexpr int TUTORIAL_VISITS = 3;

  /// The live manager of this value type, or nullptr.
  static inline LearningManager<T>* Instance = nullptr;

  engine::Event<> NewGameEvent;
  engine::Event<> WinEvent;
  engine::Event<> LossEvent;

  /// The candidate texts of the current stage, in button order.
  std::vector<std::string> randomValues;
  std::unique_ptr<TypeToLearn<T>> learnObject;
  /// Scene data.
  std::shared_ptr<const GameSetup> _gameSetup;
  engine::Ref<StageHandler> _stageHandler;
  engine::Ref<TutorialController> _tutorial;
  engine::Ref<LearningUI> UI;
  engine::Ref<SoundController> SOUND;
  /// Scene data: preference key counting the visits that showed the tutorial.
  std::string FirstTimePF;
  bool hasToShowTutorial = false;

  /// The value of the current stage's position.
  T CurrentLearnObject() const { return learnObject->allValues[static_cast<size_t>(_currentIndex)]; }
  int CurrentIndex() const { return _currentIndex; }
  /// False from a right answer until the next stage is on screen: drops then are ignored.
  bool AcceptsAnswers() const { return _acceptsAnswers; }

  /// Starts a game: its first stage, then NewGameEvent.
  void NewGame() override {
    NewStage();
    NewGameEvent.Raise();
  }

  /// Raises LossEvent.
  void OnLoss() override { LossEvent.Raise(); }

  /// Speaks the current value a moment after the stage is on screen.
  virtual void OnShowUIComplete() {
    _acceptsAnswers = true;
    this->Invoke([this] { PlayCorrectAnswerSound(); }, NEXT_VALUE_DELAY);
  }

  /// Back to the first stage and a new game.
  void OnWin() override {
    if (_stageHandler) _stageHandler->ResetStage();
    engine::Log::Info(fmt::format("Current index: {}", _currentIndex));
    NewGame();
  }

  /// A right answer: the sound, the next value and the stage count.
  void OnCompleteStage() override {
    _acceptsAnswers = false;
    if (SOUND) SOUND->PlayCorrect();
    UpdateIndexObject();
    const bool isANewGame = _stageHandler ? _stageHandler->IncreaseAndCheckStage() : false;
    if (UI) UI->OnCompleteStage(isANewGame);
  }

  /// Tests a dropped answer against the current value's text.
  void CheckValue(const std::string& value) override {
    if (!_acceptsAnswers) {
      // The buttons still show the old stage while the next value is already chosen.
      engine::Log::Info("Answer ignored until the next stage is shown: " + value);
      return;
    }
    if (TypeToLearn<T>::Text(learnObject->currentValue) == value) {
      engine::Log::Info("Is the correct");
      OnCompleteStage();
    } else {
      engine::Log::Info("Is the INCORRECT");
      if (SOUND) SOUND->PlayIncorrect();
    }
  }

  /// Prepares the stage of the current position: value, clip, candidates, labels, tutorial.
  virtual void NewStage() {
    if (learnObject->allValues.empty()) return;
    learnObject->currentValue = CurrentLearnObject();
    if (SOUND) SOUND->LoadCurrentAudioByValue(TypeToLearn<T>::Text(learnObject->currentValue));
    learnObject->GenerateRandomValues(Setup().ChoisesElement(), randomValues);
    if (UI) UI->SetBtnsText(randomValues);
    ShowTutorial();
  }

  /// Fills learnObject->allValues with every value taught.
  virtual void GenerateValues() = 0;

  /// Speaks the current value (for a replay control of the scene).
  virtual void PlayAnswer() {
    if (SOUND) SOUND->PlayAnswer();
  }

  /// Speaks the current value.
  void PlayCorrectAnswerSound() {
    if (SOUND) SOUND->PlayAnswer();
  }

  /// Speaks a value whose drag has begun.
  void OnDragAnswer(const std::string& value) {
    if (SOUND) SOUND->PlayValue(value);
    engine::Log::Info("Selected button: " + value);
  }

  /// Decides whether this visit shows the tutorial and counts the visit.
  void DetectFirstTime() {
    auto& prefs = engine::PreferenceStore::Main();
    const int visits = prefs.GetInt(FirstTimePF, 0);
    if (visits < TUTORIAL_VISITS) {
      hasToShowTutorial = true;
      prefs.SetInt(FirstTimePF, visits + 1);
      prefs.Save();
    }
  }

  /// Points the tutorial at the button holding the right answer and shows it.
  void ShowTutorial() {
    if (!hasToShowTutorial) return;
    const std::string current = TypeToLearn<T>::Text(learnObject->currentValue);
    auto it = std::find(randomValues.begin(), randomValues.end(), current);
    const int index = it == randomValues.end() ? 0 : static_cast<int>(it - randomValues.begin());
    if (_tutorial && UI) _tutorial->initPoint = UI->GetBtnWithCorrectValue(index);
    DisplayTutorial();
  }

  /// Shows the tutorial once per visit.
  void DisplayTutorial() {
    engine::Log::Info("DisplayTutorial");
    if (!hasToShowTutorial) return;
    if (_tutorial) _tutorial->GetGameObject()->SetActive(true);
    hasToShowTutorial = false;
  }

protected:
  void Awake() override {
    Instance = this;
    UI = this->template GetComponent<LearningUI>();
    SOUND = this->template GetComponent<SoundController>();
    _stageHandler = this->template GetComponent<StageHandler>();
    _currentIndex = 0;
    if (_stageHandler) _stageHandler->stageMax = Setup().Stages();
    learnObject = std::make_unique<TypeToLearn<T>>();
    DetectFirstTime();
  }

  void OnEnable() override {
    ButtonAnswer::onClicked.Add(this, &LearningManager::OnDragAnswer);
    StageHandler::NewStageEvent.Add(this, &LearningManager::NewStage);
    StageHandler::CompleteAllStagesEvent.Add(this, &LearningManager::NewGameHandler);
    LearningUI::ShowUiComplete.Add(this, &LearningManager::OnShowUICompleteHandler);
  }

  void OnDisable() override {
    ButtonAnswer::onClicked.Remove(this, &LearningManager::OnDragAnswer);
    StageHandler::NewStageEvent.Remove(this, &LearningManager::NewStage);
    StageHandler::CompleteAllStagesEvent.Remove(this, &LearningManager::NewGameHandler);
    LearningUI::ShowUiComplete.Remove(this, &LearningManager::OnShowUICompleteHandler);
  }

  void Start() override {
    GenerateValues();
    LearnObjectShuffleOrder();
    NewGame();
    this->Invoke([this] { PlayCorrectAnswerSound(); }, FIRST_VALUE_DELAY);
  }

  /// Shuffles the question order.
  virtual void LearnObjectShuffleOrder() { learnObject->ShuffleOrder(); }

  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  /// The next position; the order is reshuffled whenever it wraps to the first.
  void UpdateIndexObject() {
    const int count = static_cast<int>(learnObject->allValues.size());
    _currentIndex = _currentIndex + 1 < count ? _currentIndex + 1 : 0;
    if (_currentIndex == 0) LearnObjectShuffleOrder();
  }

  void GetControllers() {
    UI = this->template GetComponent<LearningUI>();
    SOUND = this->template GetComponent<SoundController>();
    _stageHandler = this->template GetComponent<StageHandler>();
  }

  void InitializeVariablesValues() {
    _currentIndex = 0;
    learnObject = std::make_unique<TypeToLearn<T>>();
  }

  const GameSetup& Setup() const {
    static const GameSetup defaults;
    return _gameSetup ? *_gameSetup : defaults;
  }

  int _currentIndex = 0;

private:
  // Event handlers are non-virtual trampolines so a subclass override still runs.
  void NewGameHandler() { NewGame(); }
  void OnShowUICompleteHandler() { OnShowUIComplete(); }

  bool _acceptsAnswers = true;
};

}  // namespace Merrowind::Learning
