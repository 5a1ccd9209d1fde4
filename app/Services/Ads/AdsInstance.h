// The advertising service as screens see it: its single instance (none until the service is
// created), its interstitial notifications and the shared screen-opening counter.
#pragma once
#include "Services/Ads/EventsToShowAds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Korrin::Ads {

class AdsInstance : public engine::Component {
public:
  static constexpr const char* HISTORIAL_ADS = "HistorialAds";

  /// The single service; nullptr until one is created.
  static inline AdsInstance* Instance = nullptr;
  /// Raised just before an interstitial due at a screen opening is shown.
  static inline engine::Event<> InterstitialOpenEvent;
  /// Raised when that interstitial has closed, or at once when none could be shown.
  static inline engine::Event<> InterstitialCloseEvent;

  /// Screen openings counted so far (0-100).
  static int HistorialAds();
  /// Counts one screen opening; after 100 the count starts again at 0.
  static void IncreaseHistoricalCount();
  /// True once enough screens have been opened for ads to be shown.
  static bool CanShowAds();

  /// Starts the service on the first call; later calls ask for a fresh interstitial.
  virtual void TryToInit() = 0;
  /// Hides the banner if one is showing.
  virtual void HideBanner() = 0;
  /// Handles one reported advertising moment with the reporting rule of the service.
  virtual void ShowAdsHere(EventsToShowAds event, bool showInterstitial, bool showBanner) = 0;
};

}  // namespace Korrin::Ads
