// The advertising table as a list of rows, and its JSON form, which is also the format of the
// remote "AdsFrequency" value. Parsing refuses any table that is not wholly valid.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/Ads/EventAds.h"

namespace Korrin::Ads {

struct ListEventsAds {
  /// Longest JSON text accepted, bytes.
  static constexpr size_t MAX_TEXT_BYTES = 64 * 1024;
  /// Most rows accepted.
  static constexpr size_t MAX_ROWS = 64;
  /// Largest count accepted for either kind of ad.
  static constexpr int MAX_TIMES = 1000;

  std::vector<EventAds> EventsFrequency;

  /// The table in text, or nullopt with error saying what is wrong (wrong JSON, wrong types,
  /// unknown events, repeated events, negative or huge counts, too long).
  static std::optional<ListEventsAds> Parse(std::string_view text, std::string& error);
  /// The table as JSON text, in the same format Parse reads.
  std::string ToJson() const;
};

}  // namespace Korrin::Ads
