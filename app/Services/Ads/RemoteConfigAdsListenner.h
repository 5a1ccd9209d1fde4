// Chooses the ad network of each request: two authored networks with a percentage split that the
// remote configuration can change, switch off or force to one network.
#pragma once
#include <vector>

#include "Services/Ads/IAdsProviderIds.h"
#include "Services/Ads/NetworksAds.h"
#include "Services/RemoteConfig/RemoteData.h"
#include "engine/core/Component.h"

namespace Korrin::Ads {

class RemoteConfigAdsListenner : public engine::Component, public IAdsProviderIds {
public:
  /// Exactly two entries: index 0 the first network (Admob), index 1 the second (Wortise).
  std::vector<NetworkAdsData> _networksData;
  bool _isAdmobActive = true;
  bool _isWortiseActive = true;
  bool _splitPercentages = true;
  float _admobPercentage = 100.0f;
  /// Authored: always the first network.
  bool _forzeAdmob = false;
  /// Authored: always the second network (when the first is not forced).
  bool _forzeWortize = false;

  /// Takes the networks' switches, split and ids from the remote data and asks for ads again.
  void OnRemoteConfigUpdate(const RemoteConfig::RemoteData& data);
  /// Sets the two entries' percentages from the first network's share, clamped to 0..100.
  void AdmobPercentage(double value);
  /// Draws the network of one request by the entries' percentages.
  NetworksAds CalculateNextNetwork() const;

  std::string GetRewardId() override;
  std::string GetInterstitialId() override;
  std::string GetBannerId() override;

private:
  const NetworkAdsData* EntryForRequest() const;
};

}  // namespace Korrin::Ads
