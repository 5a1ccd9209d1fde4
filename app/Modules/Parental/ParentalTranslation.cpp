/*
 * Turns a number into its word through a list of localisation ids, read from an asset or built in.
 * Load tries the asset first and falls back to Digits, so its callers get a usable list either
 * way. Only ids are kept, so a lookup made after a language change gives the new word.
 */
#include "Modules/Parental/ParentalTranslation.h"

#include <nlohmann/json.hpp>

#include "Services/Localization/LocalizationIds.h"
#include "Services/Localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Merrowind {

using Korrin::Localization::LocalizationIds;
using Korrin::Localization::LocalizationManager;

std::string ParentalTranslation::GetTranslation(int n) const {
  if (!LocalizationManager::Instance || n < 0 || n >= static_cast<int>(ids.size())) return "";
  return LocalizationManager::Instance->FindTextForId(ids[static_cast<size_t>(n)]);
}

std::shared_ptr<ParentalTranslation> ParentalTranslation::Digits() {
  auto t = std::make_shared<ParentalTranslation>();
  // Fills place 0 so that the word for n sits at n.
  t->ids.push_back("");
  const int first = static_cast<int>(LocalizationIds::one);
  for (int k = 0; k < 9; ++k) {
    // Relies on the ids from one to nine following each other in the enum: k = 2 gives the id for
    // three, stored at place 3.
    t->ids.emplace_back(Korrin::Localization::IdName(static_cast<LocalizationIds>(first + k)));
  }
  return t;
}

std::shared_ptr<ParentalTranslation> ParentalTranslation::FromJson(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("ids") || !j["ids"].is_array()) return nullptr;
  auto t = std::make_shared<ParentalTranslation>();
  for (const auto& id : j["ids"]) {
    if (!id.is_string()) return nullptr;
    t->ids.push_back(id.get<std::string>());
  }
  // The gate draws numbers up to 9.
  if (t->ids.size() < 10) return nullptr;
  return t;
}

std::shared_ptr<ParentalTranslation> ParentalTranslation::Load() {
  // The static makes the reader register once, on the first call, and before the asset is asked
  // for.
  static const bool registered = [] {
    engine::Resources::RegisterReader<ParentalTranslation>(&ParentalTranslation::FromJson);
    return true;
  }();
  (void)registered;
  if (auto t = engine::Resources::Load<ParentalTranslation>(RESOURCE)) return t;
  engine::Log::Warning("Parental number words asset missing or malformed; the built-in ids are used");
  return Digits();
}

}  // namespace Merrowind
