// Where the advertising service gets the unit id of each request from.
#pragma once
#include <string>

namespace Korrin::Ads {

class IAdsProviderIds {
public:
  virtual ~IAdsProviderIds() = default;
  virtual std::string GetRewardId() = 0;
  virtual std::string GetInterstitialId() = 0;
  virtual std::string GetBannerId() = 0;
};

}  // namespace Korrin::Ads
