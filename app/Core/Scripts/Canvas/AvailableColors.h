// A palette data asset with random picks: any colour, or several different ones, optionally
// keeping some colours back until the others run out.
#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"

namespace Merrowind {

class AvailableColors {
public:
  std::vector<engine::Color> _colors;

  const std::vector<engine::Color>& Colors() const { return _colors; }
  /// A uniform random index into the palette.
  int GetRandomColorIndex() const;
  /// A random colour of the palette (white when it is empty).
  engine::Color RandomColor() const;
  /// amount distinct random indices; none when amount is not in 1..count.
  std::vector<int> GetRandomColorsWithoutRepeat(int amount) const;
  /// amount distinct random indices, taking excluded ones only once the others are used up;
  /// none when amount is not in 1..count.
  std::vector<int> GetRandomColorsWithoutRepeatExcludingList(int amount, const std::vector<int>& excludes) const;

  /// Reads {"colors": ["#rrggbb", [r, g, b, a], ...]}; nullptr when the shape is wrong.
  static std::shared_ptr<AvailableColors> FromJson(const nlohmann::json& j);
};

}  // namespace Merrowind
