// A remote configuration for tests: the values a fetch brings and how the fetch ends are set by
// the test; nothing leaves the process. Answers come back on Poll like the real service's.
#pragma once
#include "Services/RemoteConfig/RemoteConfigStore.h"

namespace Korrin::RemoteConfig {

class ScriptedRemoteConfig : public RemoteConfigStore {
public:
  /// How the next fetches end.
  enum class Outcome { Success, Unsuccessful, Faulted, NeverAnswers };

  /// The values a successful fetch brings (a JSON object).
  nlohmann::json Remote = nlohmann::json::object();
  Outcome FetchOutcome = Outcome::Success;
  /// Fetches asked for so far, and the cache expiry of the latest.
  int Fetches = 0;
  double LastCacheExpiration = -1.0;

  void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;
};

}  // namespace Korrin::RemoteConfig
