// The authored look of one tool kind: stroke material, width, texture mode, caps and the
// eraser's gradient. A JSON data asset; the tool and the tool manager read it.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "Games/ArtGames/Draw/Gradient.h"
#include "engine/render/LineRenderer.h"

namespace Merrowind::ArtGames {

class Material;

class ToolConfig {
public:
  std::shared_ptr<Material> drawMaterial;
  /// When set, strokes get a plain unlit material instead of drawMaterial, and square ends.
  bool repeatedTexture = false;
  /// Stroke width, world units.
  float lineThicknessFactor = 1.0f;
  engine::LineRenderer::LineTextureMode lineTextureMode = engine::LineRenderer::LineTextureMode::Stretch;
  /// A tap leaves a dot and paint drips keep rounded caps.
  bool roundedEdges = true;
  /// The eraser's colours.
  Gradient ColorGradient;

  /// Reads {"drawMaterial": {"name", "texture"}, "repeatedTexture", "lineThicknessFactor",
  /// "lineTextureMode": "Stretch"|"Tile", "roundedEdges", "ColorGradient": ["#rrggbb", ...]}.
  static std::shared_ptr<ToolConfig> FromJson(const nlohmann::json& j);
  /// Makes tool configs loadable with Resources::Load (idempotent).
  static void RegisterReader();
};

}  // namespace Merrowind::ArtGames
