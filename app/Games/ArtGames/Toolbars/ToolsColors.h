// The authored palette of the colour tool bars: every colour strip gets one button per colour,
// in this order. A JSON data asset ({"_colors": ["#RRGGBB", ...]}); the bars read it.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Color.h"

namespace Merrowind::ArtGames {

class ToolsColors {
public:
  /// The resource path of the app's palette.
  static constexpr const char* DEFAULT_PATH = "ArtGames/Toolbars/ToolsColors";

  std::vector<engine::Color> _colors;

  /// Reads {"_colors": [...]}; entries that are not colours ("#RGB", "#RRGGBB(AA)") are skipped.
  static std::shared_ptr<ToolsColors> FromJson(const nlohmann::json& j);
  /// Makes palettes loadable with Resources::Load (idempotent).
  static void RegisterReader();
  /// The app's palette (DEFAULT_PATH), or an empty one when the asset is missing.
  static std::shared_ptr<ToolsColors> LoadDefault();
};

}  // namespace Merrowind::ArtGames
