/*
 * Tells whether a day lies in a yearly period by placing both ends in that day's own year and
 * comparing. SafeDate keeps an end such as 31 April usable.
 */
#include "Modules/Splash/EventPeriod.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Merrowind {

using namespace std::chrono;

year_month_day EventPeriod::SafeDate(int y, int m, int day) {
  // A month outside 1-12 is an authoring error and is left as it is.
  year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
  int lastDay = static_cast<int>(static_cast<unsigned>(last.day()));
  // Day 30 in February 2023 becomes 28. The inner max keeps the upper bound from falling below 1,
  // which clamp requires.
  day = std::clamp(day, 1, std::max(1, lastDay));
  return year{y} / month{static_cast<unsigned>(m)} / std::chrono::day{static_cast<unsigned>(day)};
}

std::string EventPeriod::RoundTrip(year_month_day d) {
  return fmt::format("{:04}-{:02}-{:02}T00:00:00.0000000", static_cast<int>(d.year()),
                     static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
}

bool EventPeriod::IsActive(year_month_day d) const {
  int y = static_cast<int>(d.year());
  year_month_day start = SafeDate(y, StartMonth, StartDay);
  year_month_day end = SafeDate(y, EndMonth, EndDay);
  engine::Log::Info(fmt::format("Start month: {}", StartMonth));
  engine::Log::Info(fmt::format("Start Day: {}", StartDay));
  engine::Log::Info("Start Date: " + RoundTrip(start));
  sys_days day = sys_days{d}, s = sys_days{start}, e = sys_days{end};
  // For 20 December to 6 January, 3 January passes by the second test and 28 December by the
  // first.
  if (e < s) return day >= s || day <= e;
  return s <= day && day <= e;
}

}  // namespace Merrowind
