/*
 * Converts tool kinds to names and back through one table indexed by the enum's value.
 */
#include "Games/ArtGames/Draw/EnumTools.h"

#include <array>

namespace Merrowind::ArtGames {

namespace {
// The order must follow EnumTools: "Borrador" sits at index 3 because Borrador is 3.
constexpr std::array<std::string_view, 6> NAMES = {"Crayon",   "Lapiz",   "Pincel",
                                                   "Borrador", "Sticker", "Test"};
}

std::string_view EnumToolsName(EnumTools tool) {
  auto i = static_cast<size_t>(tool);
  // A negative value becomes a huge size_t, so this one test rejects it too.
  return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

std::optional<EnumTools> ParseEnumTools(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<EnumTools>(i);
  return std::nullopt;
}

}  // namespace Merrowind::ArtGames
