// A colour gradient of colour keys and alpha keys, blended or stepped, as strokes are coloured.
// Lines use its two ends; what the keys are is the tool's choice.
#pragma once
#include <vector>

#include "engine/core/Color.h"

namespace Merrowind::ArtGames {

class Gradient {
public:
  enum class Mode { Blend, Fixed };
  struct ColorKey {
    engine::Color color;
    /// Position along the gradient, 0..1.
    float time = 0.0f;
  };
  struct AlphaKey {
    float alpha = 1.0f;
    /// Position along the gradient, 0..1.
    float time = 0.0f;
  };

  Mode mode = Mode::Blend;
  std::vector<ColorKey> colorKeys{{engine::Color::White(), 0.0f}, {engine::Color::White(), 1.0f}};
  std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

  /// Replaces both key lists (each sorted by time).
  void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  /// The colour at t (0..1): keys blended, or the first key at or after t in Fixed mode.
  engine::Color Evaluate(float t) const;
  /// A gradient of one colour (two colour keys, alpha 1 at both ends) in the given mode.
  static Gradient Solid(engine::Color color, Mode mode = Mode::Fixed);
};

}  // namespace Merrowind::ArtGames
