// A drop shadow for the UI graphic on the same object: a copy of its shape in an effect colour,
// offset by a distance, drawn beneath it. The graphic does the drawing.
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

/// One copy of the graphic offset by effectDistance (local units) in effectColor.
class Shadow : public Component {
public:
  static constexpr int MAX_COPIES = 8;

  Color effectColor{0, 0, 0, 0.5f};
  /// Offset of the copy in the graphic's local units (x right, y up).
  Vector2 effectDistance{1, -1};
  /// Multiplies the effect alpha by the graphic's.
  bool useGraphicAlpha = true;

  /// Fills the offsets of the copies to draw; returns how many.
  virtual int GetOffsets(Vector2 out[MAX_COPIES]) const {
    out[0] = effectDistance;
    return 1;
  }
};

}  // namespace engine
