// The apples game: makes each task (a sum or a subtraction up to 20 and four answers to choose
// from), has the UI show it, takes the dropped answers, celebrates the right one and starts the
// next task when the celebration closes. The first visits of each mode show the helping hands.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Korrin::Ads {
class ShowAdsInScene;
}

namespace Merrowind {
class Congratulations;
class TutorialController;
}  // namespace Merrowind

namespace Merrowind::Pandelby::SumaResta {

class Apple;
class ResultNumberHandler;
class SoundController;
class SumaRestaUI;

class SumaRestaManager : public engine::Component {
public:
  static inline SumaRestaManager* Instance = nullptr;

  /// Preference keys (int) counting the visits that showed the tutorial, per mode.
  static constexpr const char* ISFIRSTIMESUMA_PF = "SumaFirstTime1";
  static constexpr const char* ISFIRSTIMERESTA_PF = "RestaFirstTime1";
  /// Seconds from the right answer to the celebration.
  static constexpr float CONGRATS_DELAY = 0.8f;

  /// Scene data: the celebration.
  engine::Ref<Merrowind::Congratulations> congrats;
  /// The largest first operand of a subtraction (at most 20).
  int maxNumber = 18;
  /// Adding (true) or taking away (false); must agree with the UI's isResta.
  bool IsSuma = true;
  int timesToShowTutoHand = 3;
  /// Scene data: the dragging hand and the tapping hand.
  engine::Ref<Merrowind::TutorialController> _tutController;
  engine::Ref<Merrowind::TutorialController> _pressTutorial;
  /// Scene data: the apple the tapping hand taps.
  engine::Ref<Apple> _firstApple;
  /// Scene data: the advertising hook.
  engine::Ref<Korrin::Ads::ShowAdsInScene> adShower;
  /// The previous sum had 0 as its second operand.
  bool previousHasZero = false;
  bool hasToShowTutorial = false;

  SumaRestaUI* UiManager() const { return _uiManager.Get(); }
  /// The answer of the current task.
  int Result() const { return _result; }
  /// The operands of the current task.
  const std::array<int, 2>& Operands() const { return _operandos; }
  /// Counts the tasks begun in this scene: timed steps check it to act only on their own task.
  uint64_t TaskNumber() const { return _taskNumber; }

  /// The right answer came in.
  void OnWin();
  /// An apple was counted.
  void UpdateCountedApples();
  /// A number was dropped in the result box.
  void OnEnterNumber(int numberEnter);
  /// Says number.
  void PlayAudio(int countClicks);
  /// Shows the helping hands when this visit should (the end of a task's showing).
  void DisplayTutorial();
  /// Developer aid: draws 100 sums and logs how many keep the limits.
  void TestSumandos();
  /// Developer aid: draws a subtraction and 20 answer lists and logs how many are sound.
  void TestRestaOptions();

  /// A new task: drawn, its box emptied, its answers offered and its showing started.
  void NewGame();
  /// A new task with these operands instead of drawn ones (developer aid, tests).
  void NewGameWith(int first, int second);
  void GenerateSum();
  void GenerateResta();
  /// Four different numbers 0..20, the answer among them once.
  std::vector<int> GetChoises() const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

private:
  void OnError();
  void OnPressTutorialEnd();
  void OnCloseCongratz();
  void ShowCongrats();

  engine::Ref<SumaRestaUI> _uiManager;
  engine::Ref<ResultNumberHandler> _resultHandler;
  engine::Ref<SoundController> _soundController;
  int _result = 0;
  std::array<int, 2> _operandos{};
  uint64_t _taskNumber = 0;
  /// The current task was answered right: later drops wait for the next task.
  bool _won = false;
};

}  // namespace Merrowind::Pandelby::SumaResta
