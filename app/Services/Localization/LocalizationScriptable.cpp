/*
 * Parses one language's JSON dictionary into two record lists, texts and pictures, through one
 * shared template. A malformed list or record rejects the whole dictionary, so callers never
 * receive half of one.
 */
#include "Services/Localization/LocalizationScriptable.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Korrin::Localization {
namespace {

// Reads a list of {"id": string, "value": string} into out; false when malformed.
template <class TRecord>
bool ReadRecords(const nlohmann::json& j, const char* key, std::vector<TRecord>& out) {
  if (!j.contains(key)) return true;  // a dictionary may carry no images, or no texts
  const nlohmann::json& list = j[key];
  if (!list.is_array()) return false;
  out.reserve(list.size());
  for (const auto& r : list) {
    // Both fields must be present and be strings. The type checks come before the get calls below,
    // which would throw on another type.
    if (!r.is_object() || !r.contains("id") || !r["id"].is_string() || !r.contains("value") ||
        !r["value"].is_string()) {
      return false;
    }
    out.push_back({r["id"].get<std::string>(), r["value"].get<std::string>()});
  }
  return true;
}

}  // namespace

std::shared_ptr<LocalizationScriptable> LocalizationScriptable::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return nullptr;
  auto dictionary = std::make_shared<LocalizationScriptable>();
  // The label is optional: when it is missing or not a string it stays empty and the dictionary
  // still loads.
  if (j.contains("labelName") && j["labelName"].is_string())
    dictionary->labelName = j["labelName"].get<std::string>();
  if (!ReadRecords(j, "Localizations", dictionary->Localizations)) return nullptr;
  if (!ReadRecords(j, "LocalizationsSprites", dictionary->LocalizationsSprites)) return nullptr;
  return dictionary;
}

void LocalizationScriptable::RegisterReader() {
  // The static's initialiser runs once, so repeated calls register the reader a single time.
  static const bool registered = [] {
    engine::Resources::RegisterReader<LocalizationScriptable>(&LocalizationScriptable::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Korrin::Localization
