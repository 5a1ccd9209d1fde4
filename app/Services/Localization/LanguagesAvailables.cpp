/*
 * Turns the JSON of the language list into a shared object and registers that parser with the
 * resource loader.
 */
#include "Services/Localization/LanguagesAvailables.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Korrin::Localization {

std::shared_ptr<LanguagesAvailables> LanguagesAvailables::FromJson(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("Languages") || !j["Languages"].is_array()) return nullptr;
  auto list = std::make_shared<LanguagesAvailables>();
  for (const auto& name : j["Languages"]) {
    // One entry that is not a string rejects the whole list, so a caller gets either every name or
    // nullptr.
    if (!name.is_string()) return nullptr;
    list->Languages.push_back(name.get<std::string>());
  }
  return list;
}

void LanguagesAvailables::RegisterReader() {
  static const bool registered = [] {
    engine::Resources::RegisterReader<LanguagesAvailables>(&LanguagesAvailables::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Korrin::Localization
