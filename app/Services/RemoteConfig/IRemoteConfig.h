// The remote-configuration service as the app needs it: defaults, a fetch, an activation, typed
// reads and the last fetch's status. Answers arrive on the main thread when the SDK is polled.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Services/RemoteConfig/ConfigValue.h"

namespace Korrin::RemoteConfig {

/// How an asynchronous task ended.
enum class TaskStatus { Completed, Canceled, Faulted };
/// The result of the latest fetch.
enum class LastFetchStatus { Success, Failure, Pending };

/// Text for a task status, as logs show it.
inline const char* TaskStatusName(TaskStatus s) {
  switch (s) {
    case TaskStatus::Completed:
      return "RanToCompletion";
    case TaskStatus::Canceled:
      return "Canceled";
    case TaskStatus::Faulted:
      return "Faulted";
  }
  return "Unknown";
}

struct ConfigInfo {
  RemoteConfig::LastFetchStatus LastFetchStatus = RemoteConfig::LastFetchStatus::Pending;
  /// Milliseconds since 1970 of the latest successful fetch; 0 before one.
  int64_t FetchTimeMs = 0;
  /// Why the latest fetch failed, without the address ("" after a success).
  std::string LastFetchError;
};

class IRemoteConfig {
public:
  virtual ~IRemoteConfig() = default;
  /// Sets the values used until fetched ones are active (booleans, numbers or texts).
  virtual void SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults,
                                std::function<void()> done) = 0;
  /// Asks for the current values, from the cache when younger than cacheExpirationSeconds.
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) = 0;
  /// Makes the fetched values current; done(true) when something new became active.
  virtual void ActivateAsync(std::function<void(bool)> done) = 0;
  /// The current value of key.
  virtual ConfigValue GetValue(const std::string& key) const = 0;
  virtual ConfigInfo Info() const = 0;
};

}  // namespace Korrin::RemoteConfig
