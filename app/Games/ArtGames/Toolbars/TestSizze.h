// A size probe on a rectangle: its width and height in screen pixels, as its root canvas
// scales it. The strip sliders measure their page with it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Merrowind::ArtGames {

class TestSizze : public engine::Component {
public:
  /// The rectangle's size in pixels (its canvas units times the root canvas's scale).
  engine::Vector2 ActualSize() const;
  /// Pixels per canvas unit of the root canvas (1 without a canvas).
  float ScaleFactor() const;
};

}  // namespace Merrowind::ArtGames
