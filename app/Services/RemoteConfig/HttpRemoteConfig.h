// Remote configuration fetched from an address of the settings (http, https or file) on a worker
// thread, with a time-out; the body is a JSON object of key -> value. Answers come back on Poll.
#pragma once
#include <string>

#include "Services/RemoteConfig/BackgroundWorker.h"
#include "Services/RemoteConfig/RemoteConfigStore.h"

namespace Korrin::RemoteConfig {

class HttpRemoteConfig : public RemoteConfigStore {
public:
  /// Fetches url ("" = no remote configuration) through worker, lent for this object's life.
  HttpRemoteConfig(std::string url, float timeoutSeconds, BackgroundWorker& worker);

  void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;

  /// Reads a fetched body: the JSON object, or null with why set.
  static nlohmann::json ParseBody(const std::string& body, std::string& why);

private:
  std::string _url;
  float _timeoutSeconds;
  BackgroundWorker& _worker;
};

}  // namespace Korrin::RemoteConfig
