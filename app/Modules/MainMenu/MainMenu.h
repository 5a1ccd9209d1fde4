// The main menu's first-visit logic: the welcome on the very first run, the rate popup every
// few visits until the parent rates, and the start of the advertising service.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class MainMenu : public engine::Component {
public:
  static constexpr const char* PLAYERPREF_TIMESOPENMENU = "TimesOpenMenu";
  static constexpr const char* PLAYERPREF_FIRST_TIME = "AcceptTermsNew";
  static constexpr const char* PLAYERPREF_RATED = "WasRated";

  bool isFirstTime = true;
  engine::Ref<engine::GameObject> WelcomePopup;
  engine::Ref<engine::GameObject> RatePopup;
  /// The menu's intro animator, enabled on creation.
  engine::Ref<engine::Animator> AnimatorScene;
  int32_t TimesToShowPopupRate = 4;
  bool show_welcome_popup = false;

  void CheckFirstTime();
  void CheckRate();
  void OnAcceptTerms();
  void ClickRate();

protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Merrowind
