/*
 * Checks EventPeriod against fixed calendar dates: whether a day falls inside a period given
 * without a year, and how a day number the month does not have is moved to a real one.
 */
#include <gtest/gtest.h>

#include "Modules/Splash/EventPeriod.h"

using namespace Merrowind;
using namespace std::chrono;

namespace {
// The casts are needed because month and day take unsigned values and braces refuse to narrow an
// int.
year_month_day Day(int y, int m, int d) { return year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}; }
}  // namespace

TEST(EventPeriod, ActiveDaysIncludingPeriodsOverTheTurnOfTheYear) {
  struct Case {
    EventPeriod period;
    year_month_day date;
    bool active;
  };
  // The order is start day, start month, end day, end month. Here the end month comes before the
  // start month, so the period runs from 20 December to 6 January of the next year, both days
  // included.
  const EventPeriod christmas{20, 12, 6, 1};
  const EventPeriod summer{21, 6, 31, 8};
  const Case cases[] = {
      {christmas, Day(2026, 12, 25), true},  {christmas, Day(2027, 1, 3), true},
      {christmas, Day(2027, 1, 6), true},    {christmas, Day(2026, 12, 20), true},
      {christmas, Day(2027, 1, 7), false},   {christmas, Day(2026, 12, 19), false},
      {summer, Day(2026, 6, 21), true},      {summer, Day(2026, 8, 31), true},
      {summer, Day(2026, 9, 1), false},      {summer, Day(2026, 6, 20), false},
      {EventPeriod{0, 4, 31, 4}, Day(2026, 4, 1), true},   // day 0 starts on the 1st
      {EventPeriod{0, 4, 31, 4}, Day(2026, 4, 30), true},  // 31 April ends on the 30th
      {EventPeriod{0, 4, 31, 4}, Day(2026, 5, 1), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.period.IsActive(c.date), c.active)
        << static_cast<unsigned>(c.date.month()) << "/" << static_cast<unsigned>(c.date.day());
  }
}

TEST(EventPeriod, SafeDateClampsTheDayIntoTheMonth) {
  EXPECT_EQ(EventPeriod::SafeDate(2026, 2, 31), Day(2026, 2, 28));
  EXPECT_EQ(EventPeriod::SafeDate(2028, 2, 31), Day(2028, 2, 29));
  EXPECT_EQ(EventPeriod::SafeDate(2026, 4, 31), Day(2026, 4, 30));
  EXPECT_EQ(EventPeriod::SafeDate(2026, 7, 0), Day(2026, 7, 1));
  EXPECT_EQ(EventPeriod::SafeDate(2026, 7, -5), Day(2026, 7, 1));
  EXPECT_EQ(EventPeriod::RoundTrip(Day(2026, 12, 20)), "2026-12-20T00:00:00.0000000");
}
