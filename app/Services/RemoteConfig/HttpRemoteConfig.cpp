/*
 * Fetches the configuration in two steps: a job downloads and parses the body using its own copies
 * of the address and time-out, and the function it returns records the outcome in the store and
 * calls done. Paths that start no job queue their answer through the store instead, so done is not
 * called from within FetchAsync there. The task status alone does not tell whether values arrived;
 * callers must also look at Info.
 */
#include "Services/RemoteConfig/HttpRemoteConfig.h"

#include <chrono>

#include "Services/RemoteConfig/HttpClient.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/core/Log.h"

namespace Korrin::RemoteConfig {
namespace {

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, float timeoutSeconds, BackgroundWorker& worker)
    : _url(std::move(url)), _timeoutSeconds(timeoutSeconds), _worker(worker) {}

nlohmann::json HttpRemoteConfig::ParseBody(const std::string& body, std::string& why) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which is
  // tested next.
  nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "the answer is not a JSON object";
    return nullptr;
  }
  return j;
}

void HttpRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
  if (_url.empty()) {
    // Not configured is not a failure: the fetch ends at once and the defaults stay.
    FetchFailed("no remote configuration address is set");
    engine::Log::Info("No remote configuration address is set; the defaults stay in force");
    Answer([done = std::move(done)] { done(TaskStatus::Completed); });
    return;
  }
  const ConfigInfo info = Info();
  // An expiry of 0 always fetches. With 3600, a success less than 3600000 ms old answers at once
  // and leaves the stored values alone; after a failure the age is ignored and a new fetch starts.
  if (cacheExpirationSeconds > 0 && info.LastFetchStatus == LastFetchStatus::Success &&
      NowMs() - info.FetchTimeMs < static_cast<int64_t>(cacheExpirationSeconds * 1000.0)) {
    Answer([done = std::move(done)] { done(TaskStatus::Completed); });
    return;
  }
  const std::string where = ServicesSettings::RedactUrl(_url);
  // done is copied into the job, not moved, because the branch for a refused job below still needs
  // it.
  bool queued = _worker.Run([this, url = _url, timeout = _timeoutSeconds, where,
                             done](const std::atomic<bool>& cancel) -> std::function<void()> {
    HttpResult result = HttpClient::Get(url, timeout, &cancel);
    std::string why = result.Error;
    nlohmann::json values = result.Ok ? ParseBody(result.Body, why) : nlohmann::json();
    return [this, result = std::move(result), values = std::move(values), why, where, done] {
      if (!result.Ok) {
        FetchFailed(why);
        engine::Log::Warning("Remote configuration from " + where + " failed: " + why +
                             "; the defaults stay in force");
        done(TaskStatus::Faulted);
      } else if (values.is_null()) {
        // The download worked but the body did not parse, so the task counts as Completed while
        // Info reports Failure.
        FetchFailed(why);
        engine::Log::Warning("Remote configuration from " + where + " unusable: " + why +
                             "; the defaults stay in force");
        done(TaskStatus::Completed);
      } else {
        Fetched(values, NowMs());
        done(TaskStatus::Completed);
      }
    };
  });
  if (!queued) {
    FetchFailed("too many requests waiting");
    Answer([done = std::move(done)] { done(TaskStatus::Faulted); });
  }
}

}  // namespace Korrin::RemoteConfig
