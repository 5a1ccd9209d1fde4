// A yearly period of days (for example 20 December to 6 January) with inclusive ends; a
// period whose end comes before its start runs over the turn of the year.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace Merrowind {

class EventPeriod {
public:
  int32_t StartDay = 1;
  int32_t StartMonth = 1;
  int32_t EndDay = 1;
  int32_t EndMonth = 1;

  /// True when d falls within the period in d's year.
  bool IsActive(std::chrono::year_month_day d) const;
  /// The date y-m-day with the day clamped into the month.
  static std::chrono::year_month_day SafeDate(int y, int m, int day);
  /// The date in the round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" at midnight.
  static std::string RoundTrip(std::chrono::year_month_day d);
};

}  // namespace Merrowind
