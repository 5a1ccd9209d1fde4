/*
 * Builds a tool's look from a JSON object, with a default for each absent key, and registers that
 * conversion with the resource loader. A present key whose value has the wrong type can still make
 * the JSON library throw.
 */
#include "Games/ArtGames/Draw/ToolConfig.h"

#include <nlohmann/json.hpp>

#include "Games/ArtGames/Draw/Material.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<ToolConfig> ToolConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<ToolConfig>();
  if (j.contains("drawMaterial") && j["drawMaterial"].is_object()) {
    const auto& m = j["drawMaterial"];
    c->drawMaterial = Material::WithTexture(m.value("name", "Stroke"), m.value("texture", ""));
  } else {
    c->drawMaterial = Material::PlainUnlit();
  }
  c->repeatedTexture = j.value("repeatedTexture", false);
  c->lineThicknessFactor = j.value("lineThicknessFactor", 1.0f);
  // Any text other than the exact "Tile" selects Stretch.
  c->lineTextureMode = j.value("lineTextureMode", "Stretch") == "Tile"
                           ? engine::LineRenderer::LineTextureMode::Tile
                           : engine::LineRenderer::LineTextureMode::Stretch;
  c->roundedEdges = j.value("roundedEdges", true);
  if (j.contains("ColorGradient") && j["ColorGradient"].is_array() && !j["ColorGradient"].empty()) {
    const auto& keys = j["ColorGradient"];
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    for (size_t i = 0; i < keys.size(); ++i) {
      // Keys are spread evenly over 0 to 1, so three colours land at 0, 0.5 and 1. A lone colour
      // goes to 0, because the division would otherwise be by zero.
      float t = keys.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(keys.size() - 1);
      // Text that does not parse as a colour becomes white.
      engine::Color col = engine::Color::FromHex(keys[i].get<std::string>()).value_or(engine::Color::White());
      colors.push_back({col, t});
      alphas.push_back({col.a, t});
    }
    c->ColorGradient.SetKeys(std::move(colors), std::move(alphas));
  }
  return c;
}

void ToolConfig::RegisterReader() {
  static const bool registered = [] {
    engine::Resources::RegisterReader<ToolConfig>(&ToolConfig::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::ArtGames
