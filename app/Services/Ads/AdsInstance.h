// The advertising service: paces interstitials and the banner by the advertising table and a
// shared counter, loads them with bounded retries, and tells the curtain when an ad is up.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Services/Ads/EventsTimesToShowAds.h"
#include "Services/Ads/EventsToShowAds.h"
#include "Services/Ads/IAdsSdk.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Korrin::Ads {

class RemoteConfigAdsListenner;

class AdsInstance : public engine::Component {
public:
  static constexpr const char* HISTORICAL_ADS = "HistorialAds";
  static constexpr const char* HISTORIAL_ADS = HISTORICAL_ADS;
  /// Screen openings that show nothing on a fresh install.
  static constexpr int MINIMUN_TO_TIMES_TOSTARTSHOWADS = 8;
  /// The networks' published sample units, served when testing.
  static constexpr const char* TEST_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* TEST_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";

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
  /// Asks the service, if there is one, for ads again (after new network settings).
  static void TryReloadAds();

  /// The advertising table (authored with the service).
  EventsTimesToShowAds FrequencyData;
  /// Serve the networks' sample test units.
  bool IsTesting = false;
  /// Load attempts per interstitial request (at least 1).
  int _maximumRetry = 3;
  /// Devices that get test ads (32 hexadecimal digits each).
  std::vector<std::string> TestDeviceIds;

  /// Starts the service on the first call; later calls ask for a fresh interstitial.
  virtual void TryToInit();
  /// Hides the banner if one is showing.
  virtual void HideBanner();
  /// Handles one reported advertising moment with the reporting rule of the service.
  virtual void ShowAdsHere(EventsToShowAds event, bool showInterstitial, bool showBanner);
  /// Builds a new banner and shows it.
  void ShowBanner();
  /// Shows the loaded interstitial; at a screen opening (isOnChangeLevel) it holds the curtain.
  void ShowInterstitial(bool isOnChangeLevel);
  /// Requests an interstitial once the service is initialised.
  void RequestAds();

  bool IsInitialized() const { return isInitialized; }
  bool IsBannerVisible() const { return _isBannerVisible; }
  /// True while a loaded interstitial waits to be shown.
  bool HasInterstitialReady() const;
  bool IsLoadingInterstitial() const { return _loading; }
  /// True from showing an interstitial until it reports closed.
  bool IsInterstitialOnScreen() const { return _interstitialOnScreen; }
  int CurrentTry() const { return _currentTry; }

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void RequestInterstitial();
  void OnInterstitialLoaded(uint64_t generation, std::shared_ptr<IInterstitialAd> ad, const AdError* error);
  void OnInterstitialClosed();
  void RequestBanner();
  void OnRemoteConfigReady();
  void Retire(std::shared_ptr<IInterstitialAd>& ad);

  IAdsSdk* _sdk = nullptr;
  std::unique_ptr<IAdsSdk> _ownSdk;
  engine::Ref<RemoteConfigAdsListenner> _adsProviderIds;
  std::shared_ptr<IInterstitialAd> _interstitial;
  std::shared_ptr<IBannerView> _bannerView;
  // Ads and banners let go of inside their own events; released after the frame's poll.
  std::vector<std::shared_ptr<IInterstitialAd>> _retired;
  std::vector<std::shared_ptr<IBannerView>> _retiredBanners;
  bool isInitialized = false;
  bool _initializing = false;
  bool _isBannerVisible = false;
  bool _isOpenSceneInterstitial = false;
  bool _loading = false;
  bool _interstitialOnScreen = false;
  bool _isService = false;  // false on a second copy that is destroying itself
  int _currentTry = 0;
  uint64_t _loadGeneration = 0;
};

}  // namespace Korrin::Ads
