// The sticker sets a picture can use; a value's name fills the sticker set's resource path.
#pragma once
#include <optional>
#include <string_view>

namespace Merrowind::ArtGames {

enum class StampType { Drawing = 0, Sea = 1, Room = 2, Farm = 3, Beach = 4 };

/// The enumerator's name ("Drawing", "Sea", ...).
std::string_view StampTypeName(StampType type);
/// The set called name, or nullopt.
std::optional<StampType> ParseStampType(std::string_view name);

}  // namespace Merrowind::ArtGames
