// Holds a text label in the current language.
#pragma once
#include "Services/Localization/LocalizationIds.h"
#include "Services/Localization/LocalizeResource.h"
#include "engine/ui/Text.h"

namespace Korrin::Localization {

/// Sets the label on its object to the translation of idList.
class LocalizeText : public LocalizeResource<LocalizationIds, engine::Text> {
public:
  /// Shows the current language's text, or nothing when there is no localisation manager.
  void SetLocalizedResource() override;
};

}  // namespace Korrin::Localization
