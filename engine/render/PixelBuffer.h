// RGBA8 pixels read back from a drawing target: rows from the top, 4 bytes a pixel, no padding.
// Turning them into files or images is the image module's job.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A width x height block of RGBA8 pixels, rows top to bottom.
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// True when there are no pixels.
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  /// The pixel at (x, y) counted from the top-left; transparent black outside.
  Color32 At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace engine
