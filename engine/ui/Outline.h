// An outline for the UI graphic on the same object: four diagonal copies of its shape in the
// effect colour, drawn beneath it. The graphic does the drawing.
#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

/// Four copies offset diagonally by effectDistance: an outline around the graphic.
class Outline : public Shadow {
public:
  int GetOffsets(Vector2 out[MAX_COPIES]) const override {
    const float x = effectDistance.x, y = effectDistance.y;
    out[0] = {x, y};
    out[1] = {x, -y};
    out[2] = {-x, y};
    out[3] = {-x, -y};
    return 4;
  }
};

}  // namespace engine
