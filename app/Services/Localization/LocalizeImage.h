// Holds a UI image in the current language (titles, badges, the flag).
#pragma once
#include "Services/Localization/LocalizationSpritesIds.h"
#include "Services/Localization/LocalizeResource.h"
#include "engine/ui/Image.h"

namespace Korrin::Localization {

/// Sets the picture of the image on its object to the translation of idList.
class LocalizeImage : public LocalizeResource<LocalizationSpritesIds, engine::Image> {
public:
  /// Shows the current language's picture, or none when there is no localisation manager.
  void SetLocalizedResource() override;
};

}  // namespace Korrin::Localization
