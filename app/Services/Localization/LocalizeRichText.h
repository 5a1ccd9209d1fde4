// Holds a rich-text label (tags, links) in the current language.
#pragma once
#include "Services/Localization/LocalizationIds.h"
#include "Services/Localization/LocalizeResource.h"
#include "engine/ui/Text.h"

namespace Korrin::Localization {

/// Sets the rich-text label on its object to the translation of idList, tags included.
/// The engine's Text is also the rich-text label; the translation may carry <link> tags.
class LocalizeRichText : public LocalizeResource<LocalizationIds, engine::Text> {
public:
  /// Shows the current language's text, or nothing when there is no localisation manager.
  void SetLocalizedResource() override;

protected:
  void Awake() override;
};

}  // namespace Korrin::Localization
