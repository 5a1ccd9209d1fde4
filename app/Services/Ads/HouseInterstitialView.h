// The house network's full-screen interstitial on screen: a promotion of one of our apps above
// everything, with a close button that appears after a short wait.
#pragma once
#include <functional>

#include "Services/Ads/HousePromotion.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Korrin::Ads {

class HouseInterstitialView : public engine::Component {
public:
  /// Canvas order: above the curtain (1000), so the curtain waits behind the ad.
  static constexpr int SORTING_ORDER = 2000;
  /// Seconds before the close button appears.
  float CloseDelaySeconds = 2.0f;
  engine::Ref<engine::GameObject> CloseButton;
  engine::Ref<engine::GameObject> Countdown;
  engine::Ref<engine::Text> CountdownText;
  /// Runs once when the ad is closed.
  std::function<void()> OnClosed;

  /// Builds the interstitial of a promotion (persistent across scene loads) and returns its root.
  static engine::GameObject* Build(const HousePromotion& promotion, bool isTest,
                                   std::function<void()> onClosed);
  /// Closes the ad: removes it from the screen and reports it; ignored before the button shows.
  void Close();
  /// True once the close button can be used.
  bool CanClose() const { return _elapsed >= CloseDelaySeconds; }

protected:
  void Update() override;

private:
  float _elapsed = 0.0f;  // seconds on screen, unscaled
  bool _closed = false;
};

}  // namespace Korrin::Ads
