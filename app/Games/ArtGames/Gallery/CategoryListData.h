// The ordered categories of the category carousel, as an authored data asset
// ("Galleries/Categories"). Showing them is the category screen's work.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Games/ArtGames/Gallery/CategoryData.h"

namespace Merrowind::ArtGames {

class CategoryListData {
public:
  /// The resource path of the colouring game's list.
  static constexpr const char* PATH = "Galleries/Categories";

  std::vector<std::shared_ptr<CategoryData>> CategoryList;

  /// Reads {"CategoryList": [CategoryData...]}.
  static std::shared_ptr<CategoryListData> FromJson(const nlohmann::json& j);
  /// Makes category lists loadable with Resources::Load (idempotent).
  static void RegisterReader();
};

}  // namespace Merrowind::ArtGames
