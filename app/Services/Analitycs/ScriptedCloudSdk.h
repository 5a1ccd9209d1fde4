// A cloud SDK for tests: the dependency answer and the remote values are set by the test, events
// are kept in memory. Answers arrive on Poll, as the real SDK's do.
#pragma once
#include <utility>
#include <vector>

#include "Services/Analitycs/ICloudSdk.h"
#include "Services/RemoteConfig/ScriptedRemoteConfig.h"

namespace Korrin::Analytics {

class ScriptedCloudSdk : public ICloudSdk, public IAnalytics {
public:
  struct LoggedEvent {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
    /// The value of a parameter by name (double; NaN when absent or text).
    double Number(const std::string& name) const;
    /// The text of a parameter by name ("" when absent or a number).
    std::string Text(const std::string& name) const;
  };

  DependencyStatus Status = DependencyStatus::Available;
  RemoteConfig::ScriptedRemoteConfig Remote;
  std::vector<LoggedEvent> Events;
  int DependencyChecks = 0;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  std::string AppName() const override { return "Pandelby"; }
  IAnalytics& Analytics() override { return *this; }
  RemoteConfig::IRemoteConfig& RemoteConfig() override { return Remote; }
  void Poll() override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  /// Events with this name.
  int Count(const std::string& name) const;

private:
  std::vector<std::function<void()>> _answers;
};

}  // namespace Korrin::Analytics
