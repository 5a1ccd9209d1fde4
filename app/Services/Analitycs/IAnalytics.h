// The analytics service as the app needs it: log one named event with named parameters.
// Where events go (a file, a server) is the implementation's.
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace Korrin::Analytics {

struct AnalyticsParameter {
  std::string Name;
  std::variant<std::string, double> Value;
};

class IAnalytics {
public:
  /// The standard event of a start once the service is ready.
  static constexpr const char* EVENT_LOGIN = "login";

  virtual ~IAnalytics() = default;
  /// Records one event; returns at once.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace Korrin::Analytics
