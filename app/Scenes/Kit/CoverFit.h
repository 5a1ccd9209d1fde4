// Sizes a picture to cover its parent while keeping the picture's proportions, so a
// background fills 16:9, 20:9 and 4:3 screens alike, cropped at the edges, never stretched.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind {

class CoverFit : public engine::Component {
public:
  /// Width over height of the picture.
  float aspect = 16.0f / 9.0f;

protected:
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

private:
  void Fit();
};

}  // namespace Merrowind
