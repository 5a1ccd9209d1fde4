// The cloud SDK of this machine: analytics as JSON lines in the data folder (posted to an
// endpoint when set) and remote configuration from the settings' address, over one worker thread.
#pragma once
#include <memory>
#include <vector>

#include "Services/Analitycs/ICloudSdk.h"
#include "Services/Analitycs/JsonLinesAnalytics.h"
#include "Services/RemoteConfig/BackgroundWorker.h"
#include "Services/RemoteConfig/HttpRemoteConfig.h"
#include "Services/RemoteConfig/ServicesSettings.h"

namespace Korrin::Analytics {

class LocalCloudSdk : public ICloudSdk {
public:
  /// Uses these settings and writes into dataFolder.
  LocalCloudSdk(const RemoteConfig::ServicesSettings& settings, const std::string& dataFolder);
  ~LocalCloudSdk() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  std::string AppName() const override { return "Pandelby"; }
  IAnalytics& Analytics() override { return *_analytics; }
  RemoteConfig::IRemoteConfig& RemoteConfig() override { return *_remote; }
  void Poll() override;

private:
  std::string _dataFolder;
  // Declared first so it is destroyed last: the services below lend it.
  RemoteConfig::BackgroundWorker _worker;
  std::unique_ptr<JsonLinesAnalytics> _analytics;
  std::unique_ptr<RemoteConfig::HttpRemoteConfig> _remote;
  std::vector<std::function<void()>> _answers;
};

}  // namespace Korrin::Analytics
