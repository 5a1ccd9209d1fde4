// The picture categories; a value's name names its folder of saved drawings, its gallery and
// its label's text id. Galleries list the pictures of each.
#pragma once
#include <optional>
#include <string_view>

namespace Merrowind::ArtGames {

enum class CategoryIds {
  Artic = 0,
  Desert = 1,
  Dino = 2,
  Farm = 3,
  Free = 4,
  Insects = 5,
  Jungle = 6,
  Pets = 7,
  Sea = 8,
  Decoring = 9
};

/// The enumerator's name ("Artic", "Sea", ...).
std::string_view CategoryIdsName(CategoryIds id);
/// The category called name, or nullopt.
std::optional<CategoryIds> ParseCategoryIds(std::string_view name);

}  // namespace Merrowind::ArtGames
