// The advertising hook a screen carries: it counts the screen's opening and reports the
// moments the screen names, through the service when there is one.
#pragma once
#include "Services/Ads/EventsToShowAds.h"
#include "engine/core/Component.h"

namespace Korrin::Ads {

class ShowAdsInScene : public engine::Component {
public:
  /// Whether the opening of this screen may bring an interstitial.
  bool ShowInterstitialHere = true;
  /// Whether the opening of this screen may bring the banner.
  bool ShowBannerHere = false;

  /// Reports one advertising moment; returns at once.
  void ShowAdsHere(EventsToShowAds event, bool showInterstitial, bool showBanner);
  /// Counts a screen opening and reports it.
  void IncreaseAdCount();
  /// Hides the banner when the service exists.
  void HideBanner();

protected:
  void Awake() override;
};

}  // namespace Korrin::Ads
