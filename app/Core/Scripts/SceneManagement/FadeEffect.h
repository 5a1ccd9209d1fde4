// The curtain: a persistent full-screen cover that closes over the old scene, stays closed
// while the next one loads, and opens over it once no interstitial is on screen.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class FadeEffect : public engine::Component {
public:
  /// The single curtain of the run.
  static inline FadeEffect* Instance = nullptr;
  /// The curtain has finished closing.
  static inline engine::Event<> OnFadeOutEnd;
  /// The curtain has finished opening.
  static inline engine::Event<> TelonIsOpenEvent;

  /// Seconds the opening waits for an interstitial before opening anyway.
  float MaxAdsWaitSeconds = 30.0f;

  /// Closes (true) or opens (false) the curtain.
  void Turn(bool turnOn);
  /// Starts the close or open animation.
  void ToggleAnim(bool turnOn);
  /// Called by the event at the end of both animations.
  void EndAnimation();
  /// Waits frame by frame until no interstitial is open, then animates.
  engine::Routine WaitUntilAdsAreClose(bool turnOn);
  void OnInterstitialOpen();
  void OnCloseAds();

  bool IsOn() const { return _isOn; }
  bool CanTurnOffNow() const { return _canTurnOffNow; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  engine::Animator* _anim = nullptr;
  bool _isOn = false;
  bool _canTurnOffNow = false;
  bool _closed = false;  // the close animation has ended and the open has not started
  engine::RoutineHandle _waiting;
};

}  // namespace Merrowind
