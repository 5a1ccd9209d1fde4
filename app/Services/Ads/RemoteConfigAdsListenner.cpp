/*
 * Splits ad requests between two networks by percentage. A remote update stores the switches,
 * turns them into two shares that add up to 100, copies the unit ids and then asks for ads again.
 * Each id getter goes through EntryForRequest, which obeys the force flags first and otherwise
 * makes a weighted random draw.
 */
#include "Services/Ads/RemoteConfigAdsListenner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Services/Ads/AdsInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Korrin::Ads {

void RemoteConfigAdsListenner::OnRemoteConfigUpdate(const RemoteConfig::RemoteData& data) {
  // The switches must be set before AdmobPercentage, which reads them to choose the split, and the
  // ids before the reload, so that it can use the new ones.
  _isAdmobActive = data.IsAdmobActiveValue;
  _isWortiseActive = data.IsWortiseActiveValue;
  _splitPercentages = _isAdmobActive && _isWortiseActive;
  AdmobPercentage(data.AdmobPercentage);
  if (_networksData.size() >= 2) {
    _networksData[0].interstitialId = data.AdmobInterstitialId;
    _networksData[0].bannerId = data.AdmobBannerId;
    _networksData[0].rewardId = data.AdmobRewardId;
    _networksData[1].interstitialId = data.SecondaryInterstitialId;
    _networksData[1].bannerId = data.SecondaryBannerId;
    _networksData[1].rewardId = data.SecondaryRewardId;
  }
  AdsInstance::TryReloadAds();
  // This draw is only for the log; it is not stored, and the next request draws again.
  if (_splitPercentages)
    engine::Log::Info(std::string("Next netWorkd ") + NetworkName(CalculateNextNetwork()));
}

void RemoteConfigAdsListenner::AdmobPercentage(double value) {
  if (!std::isfinite(value)) value = 0.0;
  const double clamped = std::clamp(value, 0.0, 100.0);
  if (clamped != value) {
    engine::Log::Warning(fmt::format("Admob percentage {} is outside 0-100; using {}", value, clamped));
  }
  engine::Log::Info(fmt::format("Admob percentage {}", clamped));
  if (_networksData.size() < 2) return;
  // With both networks active, 70 gives 70 and 30. With only the second active the shares are 0
  // and 100, whatever the value.
  float first = 100.0f;
  if (_splitPercentages) {
    first = static_cast<float>(clamped);
  } else if (!_isAdmobActive && _isWortiseActive) {
    first = 0.0f;
  }  // only the first active, or neither: the first serves everything
  _admobPercentage = first;
  _networksData[0].percentage = first;
  _networksData[1].percentage = 100.0f - first;
}

NetworksAds RemoteConfigAdsListenner::CalculateNextNetwork() const {
  float total = 0.0f;
  for (const auto& n : _networksData) total += n.percentage;
  const float r = engine::Random::Range(0.0f, total);
  float running = 0.0f;
  for (const auto& n : _networksData) {
    running += n.percentage;
    // With shares 70 and 30, a draw of 75 passes over the first (70) and takes the second (100).
    // The strict comparison keeps a zero share from winning on a draw of 0.
    if (running > r) return n.netWorkdId;
  }
  return NetworksAds::Admob;
}

const NetworkAdsData* RemoteConfigAdsListenner::EntryForRequest() const {
  if (_networksData.empty()) return nullptr;
  if (_forzeAdmob) return &_networksData[0];
  if (_forzeWortize && _networksData.size() > 1) return &_networksData[1];
  // The enum value serves as the index, so the entries must stay in enum order.
  const auto index = static_cast<size_t>(CalculateNextNetwork());
  return index < _networksData.size() ? &_networksData[index] : &_networksData[0];
}

// Each getter call draws separately, so two ids fetched in a row may belong to different networks.
// The id is empty when there are no entries.
std::string RemoteConfigAdsListenner::GetRewardId() {
  const NetworkAdsData* e = EntryForRequest();
  return e ? e->rewardId : std::string();
}

std::string RemoteConfigAdsListenner::GetInterstitialId() {
  const NetworkAdsData* e = EntryForRequest();
  return e ? e->interstitialId : std::string();
}

std::string RemoteConfigAdsListenner::GetBannerId() {
  const NetworkAdsData* e = EntryForRequest();
  return e ? e->bannerId : std::string();
}

}  // namespace Korrin::Ads
