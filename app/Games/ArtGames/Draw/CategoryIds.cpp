/*
 * Converts categories to names and back through one table indexed by the enumerator's value, so
 * the order of NAMES must match the enum.
 */
#include "Games/ArtGames/Draw/CategoryIds.h"

#include <array>

namespace Merrowind::ArtGames {

namespace {
constexpr std::array<std::string_view, 10> NAMES = {"Artic",   "Desert", "Dino", "Farm", "Free",
                                                    "Insects", "Jungle", "Pets", "Sea",  "Decoring"};
}

std::string_view CategoryIdsName(CategoryIds id) {
  auto i = static_cast<size_t>(id);
  // A negative value becomes a huge size_t, so this one comparison covers both ends of the range.
  return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

std::optional<CategoryIds> ParseCategoryIds(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<CategoryIds>(i);
  return std::nullopt;
}

}  // namespace Merrowind::ArtGames
