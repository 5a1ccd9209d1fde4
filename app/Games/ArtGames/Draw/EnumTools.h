// The kinds of drawing tool, in their authored order (the numbers are stored in tool assets).
#pragma once
#include <optional>
#include <string_view>

namespace Merrowind::ArtGames {

enum class EnumTools { Crayon = 0, Lapiz = 1, Pincel = 2, Borrador = 3, Sticker = 4, Test = 5 };

/// The enumerator's name ("Crayon", "Lapiz", ...).
std::string_view EnumToolsName(EnumTools tool);
/// The kind called name, or nullopt.
std::optional<EnumTools> ParseEnumTools(std::string_view name);

}  // namespace Merrowind::ArtGames
