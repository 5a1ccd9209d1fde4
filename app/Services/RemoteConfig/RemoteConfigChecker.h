// Starts the remote configuration once the cloud SDK is usable: sets the defaults, fetches,
// activates, hands the advertising settings to the network chooser and says they are ready.
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Services/RemoteConfig/IRemoteConfig.h"
#include "Services/RemoteConfig/RemoteData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Korrin::Analytics {
class ICloudSdk;
}
namespace Korrin::Ads {
class RemoteConfigAdsListenner;
}

namespace Korrin::RemoteConfig {

class RemoteConfigChecker : public engine::Component {
public:
  static constexpr const char* REMOTE_ADS_FREQUENCY_KEY = "AdsFrequency";
  static constexpr const char* IS_WORTISE_ACTIVE_KEY = "IsWortiseActive";
  static constexpr const char* IS_ADMOB_ACTIVE_KEY = "IsAdmobActive";
  static constexpr const char* PORCENTAGE_ADMOB_KEY = "PorcentageAdmob";

  /// Authored unit ids, the defaults of the remote keys of the same names.
  std::string _admobInterstitialId;
  std::string _admobBannerId;
  std::string _admobRewardId;
  std::string _secondaryInterstitialId;
  std::string _secondaryBannerId;
  std::string _secondaryRewardId;
  /// The network chooser; found on the advertising service when not set.
  engine::Ref<Ads::RemoteConfigAdsListenner> _remoteListenner;
  /// The last "AdsFrequency" text read.
  std::string _adsDictionary;

  /// Raised once the fetched values are active and handed over.
  static inline engine::Event<> ReadyToReadRemoteConfig;

  /// The current text of a key ("" before the remote configuration has started).
  static std::string GetStringByKeyName(const std::string& key);
  /// The remote-configuration handle, or nullptr before it has started.
  static IRemoteConfig* RemoteConfig() { return _remoteConfig; }

  /// Sets the defaults and fetches through sdk (which outlives this component).
  void StartRemoteConfig(Analytics::ICloudSdk& sdk);
  /// The default of every key.
  std::map<std::string, nlohmann::json> Defaults() const;
  /// The advertising settings as the current values give them.
  RemoteData ReadRemoteData() const;

protected:
  void OnDestroy() override;

private:
  void FetchData();
  void OnFetched(TaskStatus status);
  void OnActivated();

  static inline IRemoteConfig* _remoteConfig = nullptr;
  Analytics::ICloudSdk* _sdk = nullptr;
  IRemoteConfig* _mine = nullptr;  // compared only, never read: the SDK may already be gone
};

}  // namespace Korrin::RemoteConfig
