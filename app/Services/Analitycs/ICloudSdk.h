// The analytics and remote-configuration SDK as the cloud services need it: a dependency check,
// the two services and a poll that hands their answers to the main thread.
#pragma once
#include <functional>
#include <string>

#include "Services/Analitycs/IAnalytics.h"
#include "Services/RemoteConfig/IRemoteConfig.h"

namespace Korrin::Analytics {

/// Whether the SDK can run on this device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};

inline const char* DependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

class ICloudSdk {
public:
  virtual ~ICloudSdk() = default;
  /// Checks (and repairs where it can) what the SDK needs; done gets the answer on the main thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  /// The name of the default application.
  virtual std::string AppName() const = 0;
  virtual IAnalytics& Analytics() = 0;
  virtual RemoteConfig::IRemoteConfig& RemoteConfig() = 0;
  /// Runs the answers that are ready; call once per frame on the main thread.
  virtual void Poll() = 0;

  /// The SDK lent by a test, or nullptr: services then build the local one.
  static ICloudSdk* Lent() { return _lent; }
  /// Lends sdk to services created from now on; nullptr goes back to the local SDK.
  static void Lend(ICloudSdk* sdk) { _lent = sdk; }

private:
  static inline ICloudSdk* _lent = nullptr;
};

}  // namespace Korrin::Analytics
