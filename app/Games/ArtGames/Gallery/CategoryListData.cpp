/*
 * Reads the category list from JSON, keeping the array's order, and registers the reader with the
 * resource loader. A missing or non-array "CategoryList" gives an empty list, not an error.
 */
#include "Games/ArtGames/Gallery/CategoryListData.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<CategoryListData> CategoryListData::FromJson(const nlohmann::json& j) {
  auto list = std::make_shared<CategoryListData>();
  if (auto it = j.find("CategoryList"); it != j.end() && it->is_array())
    for (const auto& entry : *it) list->CategoryList.push_back(CategoryData::FromJson(entry));
  return list;
}

void CategoryListData::RegisterReader() {
  // The static initialiser runs once, so later calls do not register again.
  static const bool registered = [] {
    engine::Resources::RegisterReader<CategoryListData>(&CategoryListData::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::ArtGames
