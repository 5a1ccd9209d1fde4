// RGBA8 pixels read back from a drawing target: rows from the top, 4 bytes a pixel, no padding.
// Turning them into files or images is the image module's job.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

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

  /// A zeroed buffer for area (pixels, origin bottom-left) clipped to a width x height target;
  /// x0 and y0 get the clipped area's lower-left corner.
  static PixelBuffer ForArea(const Rect& area, int targetWidth, int targetHeight, int& x0, int& y0) {
    x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, targetWidth);
    y0 = std::clamp(static_cast<int>(std::floor(area.y)), 0, targetHeight);
    int x1 = std::clamp(static_cast<int>(std::floor(area.xMax())), 0, targetWidth);
    int y1 = std::clamp(static_cast<int>(std::floor(area.yMax())), 0, targetHeight);
    PixelBuffer out;
    out.width = std::max(0, x1 - x0);
    out.height = std::max(0, y1 - y0);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    return out;
  }
};

}  // namespace engine
