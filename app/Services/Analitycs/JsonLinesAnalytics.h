// Analytics events as JSON lines in a file of the data folder, and posted to an endpoint of the
// settings when one is set (on a worker thread, bounded). What an event means is the caller's.
#pragma once
#include <string>

#include "Services/Analitycs/IAnalytics.h"
#include "Services/RemoteConfig/BackgroundWorker.h"

namespace Korrin::Analytics {

class JsonLinesAnalytics : public IAnalytics {
public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  /// Size at which the file is moved aside to FILE_NAME + ".1", bytes.
  static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;

  /// Appends to path; posts to endpoint ("" = none) through worker, lent for this object's life.
  JsonLinesAnalytics(std::string path, std::string endpoint, float timeoutSeconds,
                     RemoteConfig::BackgroundWorker& worker);

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  /// The JSON line of an event at a time (ISO 8601, UTC).
  static std::string Line(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                          const std::string& time);
  /// Posts dropped because too many were waiting.
  int Dropped() const { return _dropped; }

private:
  void Append(const std::string& line);

  std::string _path;
  std::string _endpoint;
  float _timeoutSeconds;
  RemoteConfig::BackgroundWorker& _worker;
  bool _reportedFailure = false;
  bool _reportedFileFailure = false;
  int _dropped = 0;
};

}  // namespace Korrin::Analytics
