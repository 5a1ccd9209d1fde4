/*
 * Keeps one interstitial loaded ahead of time and decides when it or a banner is shown.
 * ShowAdsHere counts visits against the frequency table and calls ShowInterstitial or ShowBanner;
 * closing an interstitial requests the next. TryToInit has to finish before RequestAds does
 * anything. One instance survives scene changes, and its Update polls the ad SDK. Replaced ads are
 * parked and released there, so an ad is not freed inside its own event.
 */
#include "Services/Ads/AdsInstance.h"

#include <fmt/format.h>

#include <algorithm>

#include "Services/Ads/HouseAdsSdk.h"
#include "Services/Ads/RemoteConfigAdsListenner.h"
#include "Services/RemoteConfig/RemoteConfigChecker.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"

namespace Korrin::Ads {
namespace {

// Interstitials and banners both build their request here, so neither can go out without the flag.
AdRequest NonPersonalisedRequest() {
  AdRequest r;
  r.Extras["npa"] = "1";  // never personalised: the players are children
  return r;
}

}  // namespace

int AdsInstance::HistorialAds() { return engine::PreferenceStore::Main().GetInt(HISTORICAL_ADS, 0); }

// The stored count climbs to 100 and then starts again at 0; a negative value also goes back to 0.
void AdsInstance::IncreaseHistoricalCount() {
  const int count = HistorialAds();
  engine::PreferenceStore::Main().SetInt(HISTORICAL_ADS, count >= 0 && count < 100 ? count + 1 : 0);
}

// The comparison is strict: a count equal to the minimum still shows no ads.
bool AdsInstance::CanShowAds() { return HistorialAds() > MINIMUN_TO_TIMES_TOSTARTSHOWADS; }

void AdsInstance::TryReloadAds() {
  if (Instance) Instance->RequestAds();
}

void AdsInstance::Awake() {
  // A second copy leaves before _isService is set. Its own Update and OnDestroy then return at
  // once and can't disturb the instance in service.
  if (Instance && Instance != this) {
    Destroy(GetGameObject());
    return;
  }
  Instance = this;
  _isService = true;
  engine::DontDestroyOnLoad(GetGameObject());
  // The search widens step by step: this object, its children even when inactive, then the whole
  // world. If all three fail the pointer stays null and the unit ids outside testing are empty.
  _adsProviderIds = GetComponent<RemoteConfigAdsListenner>();
  if (!_adsProviderIds) _adsProviderIds = GetComponentInChildren<RemoteConfigAdsListenner>(true);
  if (!_adsProviderIds) {
    auto found = engine::World::Current()->FindObjectsOfType<RemoteConfigAdsListenner>();
    if (!found.empty()) _adsProviderIds = found.front();
  }
  const RemoteConfig::ServicesSettings settings = RemoteConfig::ServicesSettings::Current();
  // The settings can turn testing on but can't turn it off when the component already has it on.
  IsTesting = IsTesting || settings.AdsTesting;
  for (const auto& id : settings.TestDeviceIds) TestDeviceIds.push_back(id);
  // A lent SDK belongs to someone else, so only the raw pointer is kept. Otherwise _ownSdk owns
  // the one made here and _sdk points into it.
  if (IAdsSdk::Lent()) {
    _sdk = IAdsSdk::Lent();
  } else {
    _ownSdk = std::make_unique<HouseAdsSdk>(settings);
    _sdk = _ownSdk.get();
  }
  isInitialized = false;
  FrequencyData.BuildDictionary();
  _currentTry = 0;
  // The frequency counter starts afresh with each run, unlike the historical count, which carries
  // over.
  engine::PreferenceStore::Main().SetInt(FrequencyData.playerPrefName, 0);
  RemoteConfig::RemoteConfigChecker::ReadyToReadRemoteConfig.Add(this, &AdsInstance::OnRemoteConfigReady);
}

void AdsInstance::OnDestroy() {
  if (!_isService) return;
  RemoteConfig::RemoteConfigChecker::ReadyToReadRemoteConfig.Remove(this, &AdsInstance::OnRemoteConfigReady);
  // Cleared only if it still points here, so a successor's registration is left alone.
  if (Instance == this) Instance = nullptr;
  _interstitial.reset();
  _bannerView.reset();
  _retired.clear();
  _retiredBanners.clear();
}

void AdsInstance::Update() {
  if (!_isService || !_sdk) return;
  // Polling comes first and the parked ads are released after it. Closing an ad leads to its own
  // replacement, and freeing it at that point would destroy the event list still being run.
  _sdk->Poll();
  _retired.clear();
  _retiredBanners.clear();
}

void AdsInstance::OnRemoteConfigReady() {
  engine::Log::Info("Loading ADs frequency from REmote config");
  FrequencyData.LoadRemote(RemoteConfig::RemoteConfigChecker::GetStringByKeyName(
      RemoteConfig::RemoteConfigChecker::REMOTE_ADS_FREQUENCY_KEY));
}

// Can be called repeatedly: the first call starts the SDK, calls made while it starts do nothing,
// and later ones just request ads.
void AdsInstance::TryToInit() {
  if (!_sdk) return;
  if (isInitialized) {
    RequestAds();
    return;
  }
  if (_initializing) return;  // the first call's answer requests the ads
  _initializing = true;
  RequestConfiguration configuration;
  configuration.TestDeviceIds.push_back(IAdsSdk::SIMULATOR);
  for (const auto& id : TestDeviceIds) {
    // Ids that don't have the form of a device id are left out of the configuration.
    if (RemoteConfig::ServicesSettings::IsDeviceId(id)) configuration.TestDeviceIds.push_back(id);
  }
  // The configuration goes in before Initialize, so it is in place when the first ad is requested.
  _sdk->SetRequestConfiguration(configuration);
  // The answer may come after this object is gone; the Ref turns null then, and the callback
  // returns.
  engine::Ref<AdsInstance> self(this);
  _sdk->Initialize([self] {
    if (!self) return;
    self->isInitialized = true;
    self->_initializing = false;
    engine::Log::Info("Start admob");
    self->RequestAds();
  });
}

// Only the interstitial is fetched ahead; a banner is requested when it is to be shown.
void AdsInstance::RequestAds() {
  if (!isInitialized) return;
  engine::Log::Info("-----------Request ads------------");
  RequestInterstitial();
}

// Takes the pointer by reference and leaves it null, so the ad no longer counts as ready. The
// handlers come off before Destroy, so a close reported from there can't start another request.
void AdsInstance::Retire(std::shared_ptr<IInterstitialAd>& ad) {
  if (!ad) return;
  ad->OnAdFullScreenContentOpened.RemoveAll(this);
  ad->OnAdFullScreenContentClosed.RemoveAll(this);
  ad->Destroy();
  _retired.push_back(std::move(ad));
  ad.reset();
}

void AdsInstance::RequestInterstitial() {
  // The ad on screen stays until it is closed; its close asks for the next one.
  if (!_sdk || _interstitialOnScreen) return;
  const std::string unitId = IsTesting
                                 ? TEST_INTERSTITIAL_ID
                                 : (_adsProviderIds ? _adsProviderIds->GetInterstitialId() : std::string());
  // This also discards an ad that was loaded but not yet shown.
  Retire(_interstitial);
  ++_currentTry;
  _loading = true;
  // Numbers the request so that a late answer can be recognised. If request 5 starts while 4 is
  // under way, the answer to 4 no longer matches and is dropped.
  const uint64_t generation = ++_loadGeneration;
  engine::Ref<AdsInstance> self(this);
  _sdk->LoadInterstitial(unitId, NonPersonalisedRequest(),
                         [self, generation](std::shared_ptr<IInterstitialAd> ad, const AdError* error) {
                           if (self) {
                             self->OnInterstitialLoaded(generation, std::move(ad), error);
                           } else if (ad) {
                             // With the instance gone nobody would own the ad, so it is destroyed
                             // on arrival.
                             ad->Destroy();
                           }
                         });
}

void AdsInstance::OnInterstitialLoaded(uint64_t generation, std::shared_ptr<IInterstitialAd> ad,
                                       const AdError* error) {
  if (generation != _loadGeneration) {
    // A newer request replaced this one (new unit ids, a new show attempt): drop its answer.
    if (ad) ad->Destroy();
    // _loading stays true here, because the newer request is still waiting for its answer.
    return;
  }
  _loading = false;
  if (error || !ad) {
    engine::Log::Error(error
                           ? "Interstitial ad failed to load an ad with error : " + error->Message
                           : "Unexpected error: Interstitial load event fired with null ad and null error.");
    if (ad) ad->Destroy();
    // With a maximum of 3, the first two failures ask again and the third gives up. A maximum of 0
    // or less still counts as one try.
    if (_currentTry >= std::max(1, _maximumRetry)) {
      _currentTry = 0;  // give up until the next request
      return;
    }
    RequestInterstitial();
    return;
  }
  const ResponseInfo info = ad->GetResponseInfo();
  engine::Log::Info(fmt::format("Interstitial ad loaded with response after try {0}: ", _currentTry) +
                    info.Description);
  engine::Log::Info(fmt::format("Insterstitial ad loadad adapter info {0}", info.AdapterInfo));
  for (const auto& response : info.AdapterResponses) {
    engine::Log::Info(fmt::format("Interstitial adapter response : {0}", response));
  }
  _interstitial = std::move(ad);
  _interstitial->OnAdFullScreenContentOpened.Add(
      [] { engine::Log::Info("HandleInterstitialOpened event received"); }, this);
  // Both handlers are added with this as their owner, which is what lets Retire remove them again.
  _interstitial->OnAdFullScreenContentClosed.Add([this] { OnInterstitialClosed(); }, this);
  _currentTry = 0;
}

void AdsInstance::OnInterstitialClosed() {
  engine::Log::Info("HandleInterstitialClosed event received");
  // Must be cleared before RequestInterstitial below, which returns at once while an ad is on
  // screen.
  _interstitialOnScreen = false;
  const bool wasOpenScene = _isOpenSceneInterstitial;
  // Copied and cleared before the event is raised, so a listener that shows another ad sets the
  // flag anew without it being wiped afterwards.
  _isOpenSceneInterstitial = false;
  if (wasOpenScene) InterstitialCloseEvent.Raise();
  RequestInterstitial();
}

bool AdsInstance::HasInterstitialReady() const { return _interstitial && _interstitial->CanShowAd(); }

// For a level change the close event comes either way: after the ad is closed, or straight away
// when there is none to show.
void AdsInstance::ShowInterstitial(bool isOnChangeLevel) {
  _isOpenSceneInterstitial = isOnChangeLevel;
  if (HasInterstitialReady()) {
    engine::Log::Info("Hiding banner to show interstitial");
    HideBanner();
    if (isOnChangeLevel) InterstitialOpenEvent.Raise();
    // Set before Show, so a close reported during that call isn't overwritten by a late true.
    _interstitialOnScreen = true;
    _interstitial->Show();
    return;
  }
  // Nothing to show: a load already under way is left to finish rather than restarted.
  if (isInitialized && !_loading) RequestInterstitial();
  // Here the close event comes without an open event before it, so listeners can't count on the
  // pair.
  if (isOnChangeLevel) InterstitialCloseEvent.Raise();
}

// Each call replaces the banner with a new one; if the SDK returns none, nothing is shown.
void AdsInstance::ShowBanner() {
  RequestBanner();
  if (!_bannerView) return;
  _isBannerVisible = true;
  _bannerView->Show();
}

void AdsInstance::RequestBanner() {
  if (!_sdk) return;
  const std::string unitId =
      IsTesting ? TEST_BANNER_ID : (_adsProviderIds ? _adsProviderIds->GetBannerId() : std::string());
  if (_bannerView) {
    if (_isBannerVisible) _bannerView->Hide();
    _isBannerVisible = false;
    // The old banner loses its handlers before it is destroyed, then waits in _retiredBanners for
    // the next Update, just as interstitials do.
    _bannerView->OnBannerAdLoaded.RemoveAll(this);
    _bannerView->OnBannerAdLoadFailed.RemoveAll(this);
    _bannerView->OnAdFullScreenContentClosed.RemoveAll(this);
    _bannerView->Destroy();
    _retiredBanners.push_back(std::move(_bannerView));
  }
  engine::Log::Info("---------Request a new banner----------");
  _bannerView = _sdk->CreateBanner(unitId, AdSize{}, AdPosition::Bottom);
  if (!_bannerView) return;
  engine::Log::Info(
      fmt::format("Banner size: {0}x{1}", _bannerView->GetWidthInPixels(), _bannerView->GetHeightInPixels()));
  _bannerView->OnBannerAdLoaded.Add([] { engine::Log::Info("HandleBannerAdLoaded event received."); }, this);
  _bannerView->OnBannerAdLoadFailed.Add(
      [](const std::string& message) {
        engine::Log::Info("HandleBannerFailedToReceiveAd event received with message: " + message);
      },
      this);
  _bannerView->OnAdFullScreenContentClosed.Add(
      [] { engine::Log::Info("------------BANNER HandleAdClosed event received-----------"); }, this);
  // A new banner stays hidden while it loads; ShowBanner makes it visible and sets the flag to
  // match.
  _bannerView->Hide();
  _bannerView->LoadAd(NonPersonalisedRequest());
}

// Only hides: the banner object is kept, and a second call does nothing.
void AdsInstance::HideBanner() {
  if (_bannerView && _isBannerVisible) {
    _isBannerVisible = false;
    _bannerView->Hide();
  }
}

void AdsInstance::ShowAdsHere(EventsToShowAds event, bool showInterstitial, bool showBanner) {
  const EventAds* row = FrequencyData.Find(event);
  if (!row) {
    engine::Log::Error(
        fmt::format("The advertising table has no row for {}; nothing is shown", EventName(event)));
    return;
  }
  auto& prefs = engine::PreferenceStore::Main();
  const int counter = prefs.GetInt(FrequencyData.playerPrefName, 0);
  const int most = std::max(row->TimesToShowInterstittial, row->TimesToShowBanner);
  // The counter runs from 1 to the larger of the two frequencies and starts over. With 3 for the
  // interstitial and 2 for the banner it goes 1, 2, 3, 1: the banner comes on 2, the interstitial
  // on 3. All events share this counter, so a value left too high by another row goes back to 1.
  // If both frequencies are 0, next is 1 and matches neither.
  const int next = counter >= 0 && counter < most ? counter + 1 : 1;
  engine::Log::Info(fmt::format("--------Ad {0} frequency is: {1}  ------------", EventName(event), next));
  // Saved before the check below, so visits count even while ads are held back.
  prefs.SetInt(FrequencyData.playerPrefName, next);
  if (!CanShowAds()) {
    engine::Log::Info("--------Cannot show Ads now------------");
    return;
  }
  if (showInterstitial && next == row->TimesToShowInterstittial) {
    engine::Log::Info("--------------Show interstitial by frequency-------------");
    // Only OpenScene counts as a level change, so other events raise neither the open nor the
    // close event.
    ShowInterstitial(event == EventsToShowAds::OpenScene);
  }
  if (showBanner && next == row->TimesToShowBanner) ShowBanner();
}

}  // namespace Korrin::Ads
