/*
 * Reports a screen's opening to the shared ads service, and does without it when none exists.
 */
#include "Services/Ads/ShowAdsInScene.h"

#include "Services/Ads/AdsInstance.h"
#include "engine/core/Log.h"

namespace Korrin::Ads {

void ShowAdsInScene::Awake() {
  // Hiding comes first: the opening reported next may ask for the banner, which a later hide would
  // remove.
  HideBanner();
  IncreaseAdCount();
}

void ShowAdsInScene::ShowAdsHere(EventsToShowAds event, bool showInterstitial, bool showBanner) {
  if (!AdsInstance::Instance) {
    // The message stops once the historical count reaches 9.
    if (AdsInstance::HistorialAds() < 9) engine::Log::Info("--------Cannot show Ads now------------");
    return;
  }
  AdsInstance::Instance->ShowAdsHere(event, showInterstitial, showBanner);
}

void ShowAdsInScene::IncreaseAdCount() {
  AdsInstance::IncreaseHistoricalCount();
  ShowAdsHere(EventsToShowAds::OpenScene, ShowInterstitialHere, ShowBannerHere);
}

void ShowAdsInScene::HideBanner() {
  if (AdsInstance::Instance) AdsInstance::Instance->HideBanner();
}

}  // namespace Korrin::Ads
