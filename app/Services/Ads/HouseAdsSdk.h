// Our own house-ad network, the ad SDK of this machine: full-screen promotions of our other apps
// and a bottom banner, loaded after a short delay and failing at the settings' rate.
#pragma once
#include <memory>
#include <vector>

#include "Services/Ads/HousePromotion.h"
#include "Services/Ads/IAdsSdk.h"
#include "Services/RemoteConfig/ServicesSettings.h"

namespace Korrin::Ads {

class HouseAdsSdk : public IAdsSdk {
public:
  explicit HouseAdsSdk(const RemoteConfig::ServicesSettings& settings);
  ~HouseAdsSdk() override;

  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                            AdPosition position) override;
  void Poll() override;

  /// Runs fn on a later poll, once a load's time has passed.
  void AfterLoadTime(std::function<void(HouseAdsSdk&)> fn);
  /// Decides whether a load for unitId fills; false with why when it does not.
  bool Fill(const std::string& unitId, std::string& why);
  /// The next promotion of the rotation.
  const HousePromotion& NextPromotion();
  /// True when the unit is one of the networks' sample test units.
  bool IsTestUnit(const std::string& unitId) const;
  /// The configuration last set.
  const RequestConfiguration& Configuration() const { return _configuration; }

private:
  struct Pending {
    float remaining;  // seconds, unscaled
    std::function<void(HouseAdsSdk&)> fn;
  };

  float _failRate;
  float _loadSeconds;
  RequestConfiguration _configuration;
  size_t _nextPromotion = 0;
  std::vector<Pending> _pending;
};

}  // namespace Korrin::Ads
