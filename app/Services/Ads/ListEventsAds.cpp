/*
 * Converts the advertising table between JSON text and typed rows. Parse narrows step by step:
 * text length, JSON syntax, presence of the list, row count, then the three integers of each row
 * through ReadInt. The first failure ends it with a message in error, so a caller never gets a
 * partial table. ToJson writes the same member names back but applies none of the limits.
 */
#include "Services/Ads/ListEventsAds.h"

#include <nlohmann/json.hpp>
#include <set>

namespace Korrin::Ads {
namespace {

// An integer member within [low, high]; false with error otherwise.
bool ReadInt(const nlohmann::json& row, const char* key, long long low, long long high, size_t index,
             int& out, std::string& error) {
  const std::string where = "row " + std::to_string(index) + " \"" + key + "\"";
  auto it = row.find(key);
  if (it == row.end()) {
    error = where + " is missing";
    return false;
  }
  if (!it->is_number_integer()) {
    error = where + " is not a whole number";
    return false;
  }
  // Non-negative numbers are held as unsigned 64-bit, so the upper bound is tested before the
  // signed cast. Otherwise 18446744073709551615 would turn into -1 and be reported as that.
  if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(high)) {
    error = where + " is out of range";
    return false;
  }
  const long long v =
      it->is_number_unsigned() ? static_cast<long long>(it->get<unsigned long long>()) : it->get<long long>();
  if (v < low || v > high) {
    error = where + " is out of range (" + std::to_string(v) + ")";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::optional<ListEventsAds> ListEventsAds::Parse(std::string_view text, std::string& error) {
  if (text.size() > MAX_TEXT_BYTES) {
    error = "the text is longer than " + std::to_string(MAX_TEXT_BYTES) + " bytes";
    return std::nullopt;
  }
  // The final false turns exceptions off: bad syntax gives a discarded value, tested next.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    error = "the text is not valid JSON";
    return std::nullopt;
  }
  // The order matters: operator[] on this non-const value would add a null member if the name were
  // absent. An empty list passes and gives an empty table.
  if (!j.is_object() || !j.contains("EventsFrequency") || !j["EventsFrequency"].is_array()) {
    error = "there is no \"EventsFrequency\" list";
    return std::nullopt;
  }
  const auto& rows = j["EventsFrequency"];
  if (rows.size() > MAX_ROWS) {
    error = "the list has more than " + std::to_string(MAX_ROWS) + " rows";
    return std::nullopt;
  }
  ListEventsAds list;
  std::set<int> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (!row.is_object()) {
      error = "row " + std::to_string(i) + " is not an object";
      return std::nullopt;
    }
    int type = 0;
    EventAds e;
    if (!ReadInt(row, "EventType", 0, EVENTS_TO_SHOW_ADS_LAST, i, type, error) ||
        !ReadInt(row, "TimesToShowInterstittial", 0, MAX_TIMES, i, e.TimesToShowInterstittial, error) ||
        !ReadInt(row, "TimesToShowBanner", 0, MAX_TIMES, i, e.TimesToShowBanner, error)) {
      return std::nullopt;
    }
    // The second member is false when the type is already in the set: types 2, 0, 2 fail at row 2.
    if (!seen.insert(type).second) {
      error = "event " + std::to_string(type) + " appears twice";
      return std::nullopt;
    }
    e.EventType = static_cast<EventsToShowAds>(type);
    list.EventsFrequency.push_back(e);
  }
  return list;
}

std::string ListEventsAds::ToJson() const {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& e : EventsFrequency) {
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    rows.push_back({{"EventType", static_cast<int>(e.EventType)},
                    {"TimesToShowInterstittial", e.TimesToShowInterstittial},
                    {"TimesToShowBanner", e.TimesToShowBanner}});
  }
  return nlohmann::json{{"EventsFrequency", rows}}.dump();
}

}  // namespace Korrin::Ads
