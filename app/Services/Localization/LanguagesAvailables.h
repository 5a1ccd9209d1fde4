// The languages the app offers, as a data asset ("Localization/Languages"): English names in
// the order the language button cycles through them; the first is the fallback.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Korrin::Localization {

/// The ordered list of language names.
class LanguagesAvailables {
public:
  /// Platform English names ("Spanish"); the first one is used when nothing else fits.
  std::vector<std::string> Languages;

  /// Reads {"Languages": [names...]}; nullptr when the JSON has no such list of strings.
  static std::shared_ptr<LanguagesAvailables> FromJson(const nlohmann::json& j);
  /// Makes the type loadable through Resources (safe to call more than once).
  static void RegisterReader();
};

}  // namespace Korrin::Localization
