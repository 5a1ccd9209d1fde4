// The two ad networks the unit ids can belong to, and each one's ids and share of requests.
#pragma once
#include <string>

namespace Korrin::Ads {

enum class NetworksAds : int { Admob = 0, Wortise = 1 };

inline const char* NetworkName(NetworksAds n) { return n == NetworksAds::Admob ? "Admob" : "Wortise"; }

struct NetworkAdsData {
  NetworksAds netWorkdId = NetworksAds::Admob;
  std::string interstitialId;
  std::string bannerId;
  std::string rewardId;
  /// Share of requests, percent (0..100).
  float percentage = 0.0f;
};

}  // namespace Korrin::Ads
