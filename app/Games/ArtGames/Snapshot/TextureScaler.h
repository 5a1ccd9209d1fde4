// Resizes an image's pixels in place by nearest-neighbour or bilinear sampling, with the rows
// shared among worker threads. Where the image comes from and what it is for is the caller's.
#pragma once

namespace engine {
class CpuImage;
}

namespace Merrowind::ArtGames {

/// The result is the same whatever the thread count: each output pixel depends only on the input.
class TextureScaler {
public:
  /// Replaces image by its newWidth x newHeight nearest-neighbour resize; threads <= 0 lets
  /// ShareCount choose (up to one share per processor core). False, unchanged, when the image is empty or a
  /// size is below 1.
  static bool Point(engine::CpuImage& image, int newWidth, int newHeight, int threads = 0);
  /// Replaces image by its newWidth x newHeight bilinear resize (pixel centres aligned, edges
  /// clamped, straight alpha); threads as for Point.
  static bool Bilinear(engine::CpuImage& image, int newWidth, int newHeight, int threads = 0);
  /// Output pixels a share is worth starting a thread for, when the caller leaves the count open.
  static constexpr long long MIN_PIXELS_PER_SHARE = 200'000;

  /// How many shares rows are split into: threads, or when <= 0 one per core but no more than
  /// outputPixels / MIN_PIXELS_PER_SHARE (a thread costs more than a small resize); at most rows.
  static int ShareCount(int rows, int threads, long long outputPixels = 0);
};

}  // namespace Merrowind::ArtGames
