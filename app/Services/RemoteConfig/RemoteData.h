// The advertising settings read from the remote configuration, handed to the network chooser.
#pragma once
#include <string>

namespace Korrin::RemoteConfig {

struct RemoteData {
  bool IsWortiseActiveValue = true;
  bool IsAdmobActiveValue = true;
  /// Share of requests for the first network, percent (0..100).
  double AdmobPercentage = 0.0;
  std::string AdmobInterstitialId;
  std::string AdmobBannerId;
  std::string AdmobRewardId;
  std::string SecondaryInterstitialId;
  std::string SecondaryBannerId;
  std::string SecondaryRewardId;
};

}  // namespace Korrin::RemoteConfig
