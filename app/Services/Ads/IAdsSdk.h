// The advertising SDK as the ad service needs it: a request configuration and initialisation,
// interstitials (load, show, opened/closed) and a banner view (load, show, hide, destroy).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Korrin::Ads {

struct AdRequest {
  /// Network extras, e.g. "npa" = "1" for non-personalised ads.
  std::map<std::string, std::string> Extras;
};

struct RequestConfiguration {
  /// Devices that get test ads (the simulator keyword or 32 hexadecimal digits each).
  std::vector<std::string> TestDeviceIds;
};

struct AdError {
  std::string Message;
};

/// What the network says about a filled request.
struct ResponseInfo {
  std::string Description;
  std::string AdapterInfo;
  std::vector<std::string> AdapterResponses;
};

/// A banner size in density-independent pixels.
struct AdSize {
  int Width = 320;
  int Height = 50;
};

enum class AdPosition { Bottom, Top };

class IInterstitialAd {
public:
  virtual ~IInterstitialAd() = default;
  /// True while the ad is loaded and has not been shown or destroyed.
  virtual bool CanShowAd() const = 0;
  /// Shows the ad over everything; opened and closed follow.
  virtual void Show() = 0;
  /// Releases the ad (and takes it off the screen without a closed event).
  virtual void Destroy() = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;

  engine::Event<> OnAdFullScreenContentOpened;
  engine::Event<> OnAdFullScreenContentClosed;
};

class IBannerView {
public:
  virtual ~IBannerView() = default;
  /// Asks the network for the banner's content; loaded or failed follows.
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Shows the banner (at once if loaded, else when it loads).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Takes the banner off the screen for good.
  virtual void Destroy() = 0;
  /// Size on screen, pixels.
  virtual int GetWidthInPixels() const = 0;
  virtual int GetHeightInPixels() const = 0;

  engine::Event<> OnBannerAdLoaded;
  engine::Event<const std::string&> OnBannerAdLoadFailed;
  engine::Event<> OnAdFullScreenContentClosed;
};

class IAdsSdk {
public:
  using LoadCallback = std::function<void(std::shared_ptr<IInterstitialAd> ad, const AdError* error)>;
  /// The keyword that marks the simulator as a test device.
  static constexpr const char* SIMULATOR = "SIMULATOR";

  virtual ~IAdsSdk() = default;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  /// Starts the SDK; onComplete runs on the main thread when it is ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  /// Loads an interstitial for a unit id; done gets the ad or an error (never both).
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
  /// Creates a banner view for a unit id, hidden until shown.
  virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                    AdPosition position) = 0;
  /// Runs the answers that are ready; call once per frame on the main thread.
  virtual void Poll() = 0;

  /// The SDK lent by a test, or nullptr: the service then builds the house-ad SDK.
  static IAdsSdk* Lent() { return _lent; }
  /// Lends sdk to services created from now on; nullptr goes back to the house-ad SDK.
  static void Lend(IAdsSdk* sdk) { _lent = sdk; }

private:
  static inline IAdsSdk* _lent = nullptr;
};

}  // namespace Korrin::Ads
