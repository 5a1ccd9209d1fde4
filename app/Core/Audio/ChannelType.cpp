/*
 * Builds preference keys from channel names, Music giving "MusicSetting", so changing a name here
 * orphans the choice already stored.
 */
#include "Core/Audio/ChannelType.h"

namespace Merrowind {

const char* ChannelTypeName(ChannelType type) {
  switch (type) {
    case ChannelType::Music:
      return "Music";
    case ChannelType::Sound:
      return "Sound";
  }
  return "Unknown";
}

std::string ChannelSettingKey(ChannelType type) { return std::string(ChannelTypeName(type)) + "Setting"; }

}  // namespace Merrowind
