// The two global audio channels, and the preference key that stores whether each is on.
#pragma once
#include <cstdint>
#include <string>

namespace Merrowind {

enum class ChannelType : int32_t {
  Music = 0,
  Sound = 1,
};

/// The channel type's own name ("Music", "Sound").
const char* ChannelTypeName(ChannelType type);
/// The preference key of the channel's on/off state: its name followed by "Setting".
std::string ChannelSettingKey(ChannelType type);

}  // namespace Merrowind
