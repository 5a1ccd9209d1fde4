/*
 * Turns a JSON palette into a list of colours; an empty palette stands in for unusable data, so
 * callers get a non-null object.
 */
#include "Games/ArtGames/Toolbars/ToolsColors.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<ToolsColors> ToolsColors::FromJson(const nlohmann::json& j) {
  auto colors = std::make_shared<ToolsColors>();
  if (!j.is_object() || !j.contains("_colors") || !j["_colors"].is_array()) return colors;
  // Skipped entries leave no gap: three entries with a bad second one give colours at indexes 0
  // and 1.
  for (const auto& c : j["_colors"])
    if (c.is_string())
      if (auto color = engine::Color::FromHex(c.get<std::string>())) colors->_colors.push_back(*color);
  return colors;
}

void ToolsColors::RegisterReader() {
  static const bool registered = [] {
    engine::Resources::RegisterReader<ToolsColors>(&ToolsColors::FromJson);
    return true;
  }();
  (void)registered;
}

std::shared_ptr<ToolsColors> ToolsColors::LoadDefault() {
  // The reader must be registered before Load asks for this type.
  RegisterReader();
  auto colors = engine::Resources::Load<ToolsColors>(DEFAULT_PATH);
  return colors ? colors : std::make_shared<ToolsColors>();
}

}  // namespace Merrowind::ArtGames
