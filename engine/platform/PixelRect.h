// A rectangle of whole pixels with its origin at the top-left, as windows and displays count.
// Conversion to canvas units (y up) is the UI's job.
#pragma once

namespace engine {

/// X, Y of the top-left corner and the size, all in pixels, y growing downwards.
struct PixelRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  /// True when the rect covers no pixel.
  constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
