// Fuzz target for the advertising table parser: any text must either be refused with a reason or
// give a table whose rows are in range, unique, and read back the same from their own JSON.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "Services/Ads/ListEventsAds.h"

using Korrin::Ads::EVENTS_TO_SHOW_ADS_LAST;
using Korrin::Ads::ListEventsAds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto table = ListEventsAds::Parse(text, error);
  if (!table) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (table->EventsFrequency.size() > ListEventsAds::MAX_ROWS) __builtin_trap();
  std::set<int> seen;
  for (const auto& row : table->EventsFrequency) {
    const int type = static_cast<int>(row.EventType);
    if (type < 0 || type > EVENTS_TO_SHOW_ADS_LAST || !seen.insert(type).second) __builtin_trap();
    if (row.TimesToShowInterstittial < 0 || row.TimesToShowInterstittial > ListEventsAds::MAX_TIMES)
      __builtin_trap();
    if (row.TimesToShowBanner < 0 || row.TimesToShowBanner > ListEventsAds::MAX_TIMES) __builtin_trap();
  }
  std::string again;
  auto reread = ListEventsAds::Parse(table->ToJson(), again);
  if (!reread || reread->EventsFrequency != table->EventsFrequency) __builtin_trap();
  return 0;
}
