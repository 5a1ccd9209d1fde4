/*
 * Builds one colour's set of apple pictures from JSON and looks them up by state. FromJson fills
 * only the _appleSprites list; GenerateDictionary must run after it, since GetSprite searches the
 * map and finds nothing before then. RegisterReader hands FromJson to Resources, which is how a
 * load by asset name reaches it.
 */
#include "Games/SumaResta/Scripts/AppleS/AppleData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Merrowind::Pandelby::SumaResta {

// The match is exact and case-sensitive; FromJson skips an entry whose id gives nothing here.
std::optional<AppleState> AppleStateFromName(const std::string& name) {
  if (name == "normal") return AppleState::normal;
  if (name == "bited") return AppleState::bited;
  if (name == "eated") return AppleState::eated;
  if (name == "empty") return AppleState::empty;
  return std::nullopt;
}

std::optional<ColorApples> ColorApplesFromName(const std::string& name) {
  if (name == "blue") return ColorApples::blue;
  if (name == "green") return ColorApples::green;
  if (name == "orange") return ColorApples::orange;
  return std::nullopt;
}

void AppleData::GenerateDictionary() {
  // Without the clear, a rebuild would keep old pictures, because emplace doesn't replace an
  // existing key.
  _dictionaryAppleSprites.clear();
  for (const AppleSprite& s : _appleSprites) _dictionaryAppleSprites.emplace(s.id, s);
}

std::shared_ptr<engine::Sprite> AppleData::GetSprite(AppleState state) const {
  auto it = _dictionaryAppleSprites.find(state);
  // A listed state whose sprite is null also gives nullptr, so the caller can't tell it from a
  // state that isn't listed.
  return it == _dictionaryAppleSprites.end() ? nullptr : it->second.sprite;
}

std::shared_ptr<AppleData> AppleData::FromJson(const nlohmann::json& j) {
  // A missing or unknown colour rejects the whole asset, whereas an entry below with a missing key
  // or an unknown state costs only that entry. Without an appleSprites array the asset is still
  // returned, with no pictures.
  if (!j.is_object() || !j.contains("typeColor") || !j["typeColor"].is_string()) return nullptr;
  auto colour = ColorApplesFromName(j["typeColor"].get<std::string>());
  if (!colour) return nullptr;
  auto data = std::make_shared<AppleData>();
  data->_typeColor = *colour;
  if (j.contains("appleSprites") && j["appleSprites"].is_array()) {
    for (const auto& e : j["appleSprites"]) {
      if (!e.is_object() || !e.contains("id") || !e.contains("sprite")) continue;
      auto state = AppleStateFromName(e["id"].get<std::string>());
      if (!state) {
        engine::Log::Warning("AppleData: unknown apple state '" + e["id"].get<std::string>() + "'");
        continue;
      }
      data->_appleSprites.push_back({*state, engine::Resources::Load<engine::Sprite>(e["sprite"].get<std::string>())});
    }
  }
  return data;
}

void AppleData::RegisterReader() {
  // A function-local static is initialised on the first call only, so repeated calls don't
  // register the reader again.
  static const bool registered = [] {
    engine::Resources::RegisterReader<AppleData>(&AppleData::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::Pandelby::SumaResta
