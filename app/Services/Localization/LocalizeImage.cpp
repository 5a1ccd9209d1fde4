/*
 * Looks up the picture for the id fixed in Awake and sets it on the image; an unknown id clears
 * it.
 */
#include "Services/Localization/LocalizeImage.h"

#include "Services/Localization/LocalizationManager.h"

namespace Korrin::Localization {

void LocalizeImage::SetLocalizedResource() {
  engine::Image* image = _component.Get();
  if (!image) return;
  LocalizationManager* manager = LocalizationManager::Instance;
  image->sprite = manager ? manager->FindImageForId(_id) : nullptr;
}

}  // namespace Korrin::Localization
