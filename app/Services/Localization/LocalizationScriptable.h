// One language's dictionary as a data asset ("Localization/Dictionaries/<Language>"): the texts
// and the pictures by id. Turning it into look-up maps is the manager's job.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Services/Localization/Translation.h"
#include "Services/Localization/TranslationSprites.h"

namespace Korrin::Localization {

/// The texts and images of one language, in authored order.
class LocalizationScriptable {
public:
  /// A label for authors; not read at run time.
  std::string labelName;
  std::vector<Translation> Localizations;
  std::vector<TranslationSprites> LocalizationsSprites;

  /// Reads {"labelName", "Localizations": [{id, value}], "LocalizationsSprites": [{id, value}]};
  /// nullptr when a list or a record is malformed.
  static std::shared_ptr<LocalizationScriptable> FromJson(const nlohmann::json& j);
  /// Makes the type loadable through Resources (safe to call more than once).
  static void RegisterReader();
};

}  // namespace Korrin::Localization
