/*
 * Joins file-based analytics and HTTP remote configuration over one shared worker. The dependency
 * check tests the data folder at once but queues its answer. Poll then delivers queued answers,
 * the worker's results and the remote configuration's, in that order.
 */
#include "Services/Analitycs/LocalCloudSdk.h"

#include <filesystem>

namespace Korrin::Analytics {

LocalCloudSdk::LocalCloudSdk(const RemoteConfig::ServicesSettings& settings, const std::string& dataFolder)
    : _dataFolder(dataFolder) {
  _analytics = std::make_unique<JsonLinesAnalytics>(dataFolder + "/" + JsonLinesAnalytics::FILE_NAME,
                                                    settings.AnalyticsEndpoint,
                                                    settings.AnalyticsTimeoutSeconds, _worker);
  _remote = std::make_unique<RemoteConfig::HttpRemoteConfig>(settings.RemoteConfigUrl,
                                                             settings.RemoteConfigTimeoutSeconds, _worker);
}

LocalCloudSdk::~LocalCloudSdk() = default;

void LocalCloudSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // What this SDK needs is a data folder it can write its events into.
  std::error_code ec;
  std::filesystem::create_directories(_dataFolder, ec);
  // This call overwrites ec, so a failed creation is judged by whether the folder can be examined
  // now.
  const auto perms = std::filesystem::status(_dataFolder, ec).permissions();
  const bool writable = !ec && std::filesystem::is_directory(_dataFolder, ec) &&
                        (perms & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
  const DependencyStatus status = writable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  _answers.push_back([done = std::move(done), status] { done(status); });
}

void LocalCloudSdk::Poll() {
  std::vector<std::function<void()>> answers;
  // Swapping first means an answer that queues another does not alter the list being walked; the
  // new one waits for the next Poll.
  answers.swap(_answers);
  for (auto& fn : answers) fn();
  _worker.Poll();
  _remote->Poll();
}

}  // namespace Korrin::Analytics
