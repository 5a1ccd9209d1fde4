/*
 * Chooses between picture and label by whether a sprite is set, writing the enabled state only
 * when it differs, as Refresh runs every frame.
 */
#include "Core/Scripts/CongratulationsGlobos/CongratulationsTitle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Merrowind {

void CongratulationsTitle::Refresh() {
  const bool hasPicture = picture && picture->sprite;
  if (picture && picture->IsEnabled() != hasPicture) picture->SetEnabled(hasPicture);
  if (fallback && fallback->IsEnabled() == hasPicture) fallback->SetEnabled(!hasPicture);
}

}  // namespace Merrowind
