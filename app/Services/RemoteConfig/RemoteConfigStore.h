// The bookkeeping every remote-configuration backend shares: defaults, fetched and active values,
// fetch status, and answers queued for the main thread. Backends add only how they fetch.
#pragma once
#include <vector>

#include "Services/RemoteConfig/IRemoteConfig.h"

namespace Korrin::RemoteConfig {

class RemoteConfigStore : public IRemoteConfig {
public:
  void SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults, std::function<void()> done) override;
  void ActivateAsync(std::function<void(bool)> done) override;
  ConfigValue GetValue(const std::string& key) const override;
  ConfigInfo Info() const override { return _info; }

  /// Runs the answers queued since the last call (main thread).
  void Poll();
  /// The defaults as last set.
  const std::map<std::string, nlohmann::json>& Defaults() const { return _defaults; }

protected:
  /// Queues an answer for the next Poll.
  void Answer(std::function<void()> fn);
  /// Records a successful fetch of values (a JSON object).
  void Fetched(nlohmann::json values, int64_t timeMs);
  /// Records a failed fetch and why.
  void FetchFailed(const std::string& why);

private:
  std::map<std::string, nlohmann::json> _defaults;
  nlohmann::json _fetched;
  nlohmann::json _active = nlohmann::json::object();
  bool _hasFetched = false;
  ConfigInfo _info;
  std::vector<std::function<void()>> _answers;
};

}  // namespace Korrin::RemoteConfig
