// Picks how a canvas scales: by width on screens up to 1.7:1 (tablets), by height on wider
// ones.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class CanvasScaler;
}

namespace Merrowind {

class CanvasRegule : public engine::Component {
public:
  /// 0 (match width) or 1 (match height) for the main camera's screen.
  float MatchWidth() const;
  /// The same rule for a screen of the given pixels.
  static float MatchFor(float screenWidth, float screenHeight);

protected:
  void Awake() override;

private:
  engine::CanvasScaler* _canvasScaler = nullptr;
};

}  // namespace Merrowind
