/*
 * Builds the objects that carry the advertising, cloud and consent services, with their settings
 * written in code. AdsService and CloudServices are templates that StartServicesIfMissing
 * instantiates when no instance exists yet; both draw on the same set of unit ids. AdsHook and
 * Consent instead add a small object to a screen and return its component, so the caller can go on
 * configuring it.
 */
#include "Scenes/ServicePrefabs.h"

#include "Services/Ads/AdsInstance.h"
#include "Services/Ads/RemoteConfigAdsListenner.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "Services/Analitycs/CloudServices.h"
#include "Services/Consent/ConsentController.h"
#include "Services/Consent/ConsentInitializer.h"
#include "Services/RemoteConfig/RemoteConfigChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Merrowind {

using namespace engine;
using Korrin::Ads::EventsToShowAds;

namespace {

// The house network serves any unit id; these name the two "networks" of the split.
constexpr const char* PRIMARY_INTERSTITIAL = "house/primary/interstitial";
// The ids are used twice, in the network list of AdsService and as the defaults of the checker in
// CloudServices. Sharing the constants keeps the two in step.
constexpr const char* PRIMARY_BANNER = "house/primary/banner";
constexpr const char* PRIMARY_REWARD = "house/primary/reward";
constexpr const char* SECONDARY_INTERSTITIAL = "house/secondary/interstitial";
constexpr const char* SECONDARY_BANNER = "house/secondary/banner";
constexpr const char* SECONDARY_REWARD = "house/secondary/reward";

}  // namespace

// In each row the first number is the length of the cycle and the second is the place of the
// banner in it, with 0 for no banner. So {ToposWin, 2, 1} gives the banner on wins 1, 3 and 5 and
// the interstitial on wins 2, 4 and 6, while {SelectSong, 3, 0} gives only an interstitial on
// every third.
Korrin::Ads::ListEventsAds ServicePrefabs::AuthoredAdsTable() {
  // Screen openings: the banner on the first of every three, an interstitial on the third.
  // Wins: an interstitial every second win; the two games that also ask for the banner get it
  // on the other win.
  return {{
      {EventsToShowAds::OpenScene, 3, 1},
      {EventsToShowAds::ToposWin, 2, 1},
      {EventsToShowAds::SelectSong, 3, 0},
      {EventsToShowAds::SonidosCongratulations, 2, 1},
      {EventsToShowAds::FormasGeometricasCongratulations, 2, 0},
      {EventsToShowAds::SelectStamp, 4, 0},
      {EventsToShowAds::MemoryWin, 2, 0},
      {EventsToShowAds::SizeCongratulations, 2, 0},
      {EventsToShowAds::SumasCongratulations, 2, 0},
      {EventsToShowAds::RestasCongratulations, 2, 0},
      {EventsToShowAds::AlphabetCongratulations, 2, 0},
      {EventsToShowAds::NumbersCongratulations, 2, 0},
      {EventsToShowAds::ColoresCongratulations, 2, 0},
      {EventsToShowAds::FroggyCongratulations, 2, 0},
      {EventsToShowAds::PuzzleClasicCongratulations, 2, 0},
      {EventsToShowAds::LaberintosWin, 2, 0},
      {EventsToShowAds::GiftsCongratulations, 2, 0},
  }};
}

// Keeps the network list and the ads component on one object, so they are created and destroyed
// together.
GameObject* ServicePrefabs::AdsService(Transform* parent) {
  GameObject* go = GameObject::Create("AdsService", parent);
  auto* networks = go->AddComponent<Korrin::Ads::RemoteConfigAdsListenner>();
  networks->_networksData = {
      {Korrin::Ads::NetworksAds::Admob, PRIMARY_INTERSTITIAL, PRIMARY_BANNER, PRIMARY_REWARD, 100.0f},
      {Korrin::Ads::NetworksAds::Wortise, SECONDARY_INTERSTITIAL, SECONDARY_BANNER, SECONDARY_REWARD, 0.0f},
  };
  auto* ads = go->AddComponent<Korrin::Ads::AdsInstance>();
  ads->FrequencyData = Korrin::Ads::EventsTimesToShowAds::Authored(AuthoredAdsTable());
  ads->_maximumRetry = 3;
  return go;
}

GameObject* ServicePrefabs::CloudServices(Transform* parent) {
  GameObject* go = GameObject::Create("CloudServices", parent);
  auto* checker = go->AddComponent<Korrin::RemoteConfig::RemoteConfigChecker>();
  checker->_admobInterstitialId = PRIMARY_INTERSTITIAL;
  checker->_admobBannerId = PRIMARY_BANNER;
  checker->_admobRewardId = PRIMARY_REWARD;
  checker->_secondaryInterstitialId = SECONDARY_INTERSTITIAL;
  checker->_secondaryBannerId = SECONDARY_BANNER;
  checker->_secondaryRewardId = SECONDARY_REWARD;
  // The full name is needed: inside this function, plain CloudServices means the function itself.
  go->AddComponent<Korrin::Analytics::CloudServices>();
  return go;
}

// The two flags are independent, so a screen can ask for both kinds, one or neither.
Korrin::Ads::ShowAdsInScene* ServicePrefabs::AdsHook(Transform* parent, bool showInterstitial,
                                                     bool showBanner) {
  auto* hook = GameObject::Create("AdsHook", parent)->AddComponent<Korrin::Ads::ShowAdsInScene>();
  hook->ShowInterstitialHere = showInterstitial;
  hook->ShowBannerHere = showBanner;
  return hook;
}

Korrin::Consent::ConsentController* ServicePrefabs::Consent(Transform* parent) {
  GameObject* go = GameObject::Create("Consent", parent);
  auto* controller = go->AddComponent<Korrin::Consent::ConsentController>();
  // The controller is added first because the initializer is handed a pointer to it. Being on the
  // same object, they share one lifetime.
  go->AddComponent<Korrin::Consent::ConsentInitializer>()->_controller = controller;
  return controller;
}

// Each service is checked on its own, so a run that has only one of them gets just the other. Once
// both instances are set, further calls create nothing.
void ServicePrefabs::StartServicesIfMissing() {
  if (!Korrin::Ads::AdsInstance::Instance) Instantiate(AdsService);
  if (!Korrin::Analytics::CloudServices::Instance) Instantiate(CloudServices);
}

}  // namespace Merrowind
