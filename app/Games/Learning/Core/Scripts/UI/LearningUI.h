// What a learning scene shows around the question: the answer buttons, the answer box, the egg
// and the stars, and their timing after a right answer and after the celebration.
#pragma once
#include <string>
#include <vector>

#include "Services/Ads/EventsToShowAds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace Korrin::Ads {
class ShowAdsInScene;
}

namespace Merrowind {
class Congratulations;
}

namespace Merrowind::Learning {

class AnswerTextHandler;
class ButtonAnswer;
class EggHandler;
class StarsHandler;

class LearningUI : public engine::Component {
public:
  /// Seconds after a right answer before the buttons and the box hide.
  static constexpr float HIDE_DELAY = 1.0f;
  /// Seconds after a right answer before the next stage shows.
  static constexpr float SHOW_DELAY = 1.8f;
  /// Seconds after the winning answer before the celebration opens.
  static constexpr float CONGRATULATIONS_DELAY = 1.7f;

  /// Raised when the next stage is on screen.
  static inline engine::Event<> ShowUiComplete;

  /// Scene data.
  engine::Ref<StarsHandler> _starHandler;
  engine::Ref<EggHandler> _eggHandler;
  engine::Ref<AnswerTextHandler> _answerTextHandler;
  engine::Ref<Merrowind::Congratulations> _congratulationPanel;
  std::vector<engine::Ref<ButtonAnswer>> btns = std::vector<engine::Ref<ButtonAnswer>>(4);
  engine::Ref<Korrin::Ads::ShowAdsInScene> adShower;
  Korrin::Ads::EventsToShowAds eventToShowAds = Korrin::Ads::EventsToShowAds::OpenScene;

  /// The egg and the star of the stage just answered.
  virtual void OnNewGame();
  /// The hatched egg, the last star, and the celebration after a moment.
  virtual void OnCompleteAllStages();
  /// The new egg, no stars, the buttons and box back, the ad moment, then the first value spoken.
  virtual void ShowAfterCongratulations();
  /// Gives the answer box a text value.
  virtual void CurrentValueChange(const std::string& v);
  /// Gives the answer box a number.
  virtual void CurrentValueChange(int number);
  /// The box's right-answer animation, the hiding and (unless a game ended) the next stage's showing.
  virtual void OnCompleteStage(bool isANewGame);
  /// Raises ShowUiComplete.
  virtual void TriggerUIComplete();
  /// The egg's picture now, then everything shown.
  virtual void ShowAllObjects();
  /// Hides every button, then the box.
  virtual void HideAfterTime();
  /// Shows every button with its new label, then the box.
  virtual void ShowAfterChanges();

  /// Gives button i the text txts[i] (an empty label past the end of txts).
  void SetBtnsText(const std::vector<std::string>& txts);
  /// Shows the answer box.
  void ShowResult();
  /// The transform of button index, or nullptr.
  engine::Transform* GetBtnWithCorrectValue(int index) const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace Merrowind::Learning
