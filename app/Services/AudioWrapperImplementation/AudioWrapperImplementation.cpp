/*
 * Compares the stored sound setting with 1; a key never stored reads as 1.
 */
#include "Services/AudioWrapperImplementation/AudioWrapperImplementation.h"

#include "engine/storage/PreferenceStore.h"

namespace Merrowind {

bool AudioWrapperImplementation::IsSoundsOn() const {
  return engine::PreferenceStore::Main().GetInt(SOUND_SETTING, 1) == 1;
}

}  // namespace Merrowind
