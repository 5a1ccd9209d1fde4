/*
 * Converts sticker set values to names and back by position in one table, so the table must keep
 * the enum's order. Names must match exactly, including case.
 */
#include "Games/ArtGames/Draw/StampType.h"

#include <array>

namespace Merrowind::ArtGames {

namespace {
constexpr std::array<std::string_view, 5> NAMES = {"Drawing", "Sea", "Room", "Farm", "Beach"};
}

std::string_view StampTypeName(StampType type) {
  // A negative value becomes a huge index here, so the range test below catches it too.
  auto i = static_cast<size_t>(type);
  return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

std::optional<StampType> ParseStampType(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<StampType>(i);
  return std::nullopt;
}

}  // namespace Merrowind::ArtGames
