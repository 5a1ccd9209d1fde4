/*
 * Runs the curtain as a small state machine driven by Turn, the animation's end event and the
 * interstitial events. Closing starts at once, while opening first waits in a coroutine for the
 * interstitial to close. _isOn changes only when an animation starts, so it stays true during that
 * wait. The end event then tells listeners that the curtain is closed or open.
 */
#include "Core/Scripts/SceneManagement/FadeEffect.h"

#include "Services/Ads/AdsInstance.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Merrowind {
namespace {
const char* BoolText(bool v) { return v ? "True" : "False"; }
}  // namespace

void FadeEffect::Awake() {
  // A second curtain, such as one in a reloaded scene, removes itself and leaves the first in
  // charge.
  if (Instance && Instance != this) {
    Destroy(GetGameObject());
    return;
  }
  Instance = this;
  _anim = GetComponent<engine::Animator>();
  _canTurnOffNow = true;
  engine::DontDestroyOnLoad(GetGameObject());
  RegisterOperation("EndAnimation", [this](const engine::MessageArg&) { EndAnimation(); });
}

void FadeEffect::OnDestroy() {
  // The check keeps a discarded duplicate from clearing the live curtain's pointer.
  if (Instance == this) Instance = nullptr;
}

void FadeEffect::OnEnable() {
  Korrin::Ads::AdsInstance::InterstitialOpenEvent.Add(this, &FadeEffect::OnInterstitialOpen);
  Korrin::Ads::AdsInstance::InterstitialCloseEvent.Add(this, &FadeEffect::OnCloseAds);
}

void FadeEffect::OnDisable() {
  Korrin::Ads::AdsInstance::InterstitialOpenEvent.Remove(this, &FadeEffect::OnInterstitialOpen);
  Korrin::Ads::AdsInstance::InterstitialCloseEvent.Remove(this, &FadeEffect::OnCloseAds);
}

void FadeEffect::Turn(bool turnOn) {
  if (turnOn == _isOn) {
    engine::Log::Info(std::string("No debe mostrar telon: ") + BoolText(turnOn));
    if (!turnOn) {
      GetGameObject()->SetActive(false);
      return;
    }
    // A close asked for while closing or closed: hiding the cover here would strand the pending
    // change, so keep closing; the controller loads its newest target once the curtain is closed.
    if (_closed) {
      // Cancels an opening still waiting on an interstitial, which would otherwise uncover the old
      // scene. No close animation is left to finish, so the event is raised here by hand.
      StopCoroutine(_waiting);
      engine::Log::Info("On telon is finally closed");
      OnFadeOutEnd.Raise();
    }
    return;
  }
  engine::Log::Info(std::string("Debe mostrar telon: ") + BoolText(turnOn));
  if (turnOn) {
    engine::Log::Info("Show telon");
    ToggleAnim(true);
  } else {
    _waiting = StartCoroutine(WaitUntilAdsAreClose(false));
  }
}

void FadeEffect::ToggleAnim(bool turnOn) {
  engine::Log::Info("Telon Anim");
  _isOn = turnOn;
  _closed = false;
  // The object is inactive after an opening and has to be active for the trigger to play.
  if (turnOn && !GetGameObject()->IsActiveSelf()) GetGameObject()->SetActive(true);
  if (_anim) _anim->SetTrigger(turnOn ? "CloseTelon" : "OpenTelon");
}

engine::Routine FadeEffect::WaitUntilAdsAreClose(bool turnOn) {
  engine::Log::Info("Waiting to interstitial CLose");
  // Unscaled time keeps the limit running even when the game's time scale is zero. With the
  // default 30, a wait begun at 100 s ends by 130 s.
  const float giveUpAt = engine::Time::UnscaledTime() + MaxAdsWaitSeconds;
  co_await engine::Until([this, giveUpAt] {
    return _canTurnOffNow || engine::Time::UnscaledTime() >= giveUpAt;
  });
  if (!_canTurnOffNow) {
    // An interstitial that never reports closing must not keep the child behind the curtain.
    engine::Log::Warning("Interstitial did not report closing; opening the curtain");
    // Reset so that the next opening does not wait out the limit again.
    _canTurnOffNow = true;
  }
  engine::Log::Info("Interstitial is CLoseD");
  ToggleAnim(turnOn);
}

void FadeEffect::EndAnimation() {
  // Both clips end with the same event, so _isOn tells which one has finished.
  if (_isOn) {
    engine::Log::Info("Ending Animation Closed telon");
    _closed = true;
    GetGameObject()->SetActive(true);
    engine::Log::Info("On telon is finally closed");
    OnFadeOutEnd.Raise();
  } else {
    engine::Log::Info("Ending Animation Open telon");
    // The cover is switched off before listeners hear of it, so they start with the scene in view.
    GetGameObject()->SetActive(false);
    TelonIsOpenEvent.Raise();
  }
}

void FadeEffect::OnInterstitialOpen() {
  engine::Log::Info("ON Interstitial open ads - Telon effect");
  _canTurnOffNow = false;
}

void FadeEffect::OnCloseAds() {
  engine::Log::Info("ON CLose ads fade effect Close now");
  _canTurnOffNow = true;
}

}  // namespace Merrowind
