/*
 * Records analytics events as JSON lines and optionally posts them. LogEvent builds one line,
 * appends it to the local file, then hands the same text to the worker if there is an endpoint.
 * The file comes first, so a failed or dropped post does not depend on the network for its record.
 */
#include "Services/Analitycs/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Services/RemoteConfig/HttpClient.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/core/Log.h"

namespace Korrin::Analytics {
namespace {

std::string NowIso() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  // UTC is used because the format ends in a literal Z.
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, std::string endpoint, float timeoutSeconds,
                                       RemoteConfig::BackgroundWorker& worker)
    : _path(std::move(path)),
      _endpoint(std::move(endpoint)),
      _timeoutSeconds(timeoutSeconds),
      _worker(worker) {}

std::string JsonLinesAnalytics::Line(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters,
                                     const std::string& time) {
  // Starting from an object makes an event without parameters carry {} rather than null. If a name
  // repeats, the last value wins.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& p : parameters) {
    std::visit([&](const auto& v) { params[p.Name] = v; }, p.Value);
  }
  nlohmann::json line = {{"time", time}, {"event", name}, {"params", params}};
  // Replace, not throw, on text that is not UTF-8: a game name must never stop an event.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
  const std::string line = Line(name, parameters, NowIso());
  Append(line);
  if (_endpoint.empty()) return;
  // The job uses only its copies of the address, line and timeout. The function it returns is the
  // part that touches this object's failure flag and logs.
  bool queued = _worker.Run([this, line, url = _endpoint, timeout = _timeoutSeconds](
                                const std::atomic<bool>& cancel) -> std::function<void()> {
    RemoteConfig::HttpResult r =
        RemoteConfig::HttpClient::Post(url, line, "application/json", timeout, &cancel);
    return [this, ok = r.Ok, error = r.Error] {
      if (ok) {
        // A successful post arms the warning again for the next outage.
        _reportedFailure = false;
      } else if (!_reportedFailure) {
        // Once per outage: an offline device must not fill the log with one line per event.
        _reportedFailure = true;
        engine::Log::Warning("Analytics events could not be sent to " +
                             RemoteConfig::ServicesSettings::RedactUrl(_endpoint) + ": " + error +
                             "; they stay in the local file");
      }
    };
  });
  if (!queued) ++_dropped;
}

void JsonLinesAnalytics::Append(const std::string& line) {
  std::error_code ec;
  // For a missing file, file_size returns the largest value and sets ec; without the !ec test that
  // would count as too big. The size is checked before appending, so the file can pass the limit
  // by one line.
  if (std::filesystem::file_size(_path, ec) > MAX_FILE_BYTES && !ec) {
    std::filesystem::rename(_path, _path + ".1", ec);
  }
  std::ofstream out(_path, std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  // This flag is never reset, so file trouble is logged once per object.
  if ((!out || !out.good()) && !_reportedFileFailure) {
    _reportedFileFailure = true;
    engine::Log::Warning(std::string("Analytics events could not be written to ") + FILE_NAME);
  }
}

}  // namespace Korrin::Analytics
