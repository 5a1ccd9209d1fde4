// RGBA8 images in memory: pixel access, PNG encode/decode, capped JPEG decode, resize, crop, flip.
// Uploading to the GPU is the renderer's job; choosing where files live is Paths'.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A width x height grid of RGBA8 pixels, rows top to bottom, 4 bytes per pixel, no padding.
/// Failures (bad input, bad sizes, I/O) return an empty optional or false and log the reason.
class CpuImage {
 public:
  /// Largest image decoded when the caller names no cap: 4096 x 4096 (64 MB of RGBA).
  static constexpr int64_t DEFAULT_MAX_PIXELS = 4096LL * 4096LL;
  /// Largest side accepted anywhere, in pixels.
  static constexpr int MAX_SIDE = 1 << 15;

  /// An empty image (0 x 0).
  CpuImage() = default;
  /// A width x height image filled with one colour; empty (and logged) if a side is not in
  /// 1..MAX_SIDE.
  CpuImage(int width, int height, Color32 fill = {0, 0, 0, 0});
  /// An image over rgba (width * height * 4 bytes); nullopt when the size does not match.
  static std::optional<CpuImage> FromPixels(int width, int height, std::vector<uint8_t> rgba);

  /// Width in pixels.
  int GetWidth() const { return _width; }
  /// Height in pixels.
  int GetHeight() const { return _height; }
  /// True when the image has no pixels.
  bool IsEmpty() const { return _width == 0 || _height == 0; }
  /// The RGBA bytes, row by row from the top, 4 * width bytes per row.
  const std::vector<uint8_t>& GetPixels() const { return _pixels; }
  /// Writable RGBA bytes (same layout; the size must not change).
  uint8_t* GetPixelData() { return _pixels.data(); }

  /// The pixel at (x, y), origin top-left; transparent black outside the image.
  Color32 GetPixel(int x, int y) const;
  /// Sets the pixel at (x, y), origin top-left; ignored outside the image.
  void SetPixel(int x, int y, Color32 color);
  /// Sets every pixel to color.
  void Fill(Color32 color);

  /// PNG bytes of the image, with an alpha channel or as RGB (alpha dropped, not blended); empty
  /// on failure.
  std::vector<uint8_t> EncodePng(bool withAlpha = true) const;
  /// Writes the image as a PNG file, replacing any file atomically; false on failure.
  bool SavePng(const std::string& path, bool withAlpha = true) const;

  /// Decodes PNG bytes (any bit depth and colour type) to RGBA; nullopt when the bytes are not a
  /// PNG, are damaged, or hold more than maxPixels (checked from the header, before decoding).
  static std::optional<CpuImage> DecodePng(std::span<const uint8_t> bytes,
                                           int64_t maxPixels = DEFAULT_MAX_PIXELS);
  /// Decodes JPEG bytes to RGBA; nullopt when the bytes are not a JPEG, are damaged, or the
  /// header claims more than maxPixels (checked before any pixel is decoded).
  static std::optional<CpuImage> DecodeJpeg(std::span<const uint8_t> bytes,
                                            int64_t maxPixels = DEFAULT_MAX_PIXELS);
  /// Reads a PNG or JPEG file (told apart by its first bytes); nullopt on failure.
  static std::optional<CpuImage> LoadFile(const std::string& path, int64_t maxPixels = DEFAULT_MAX_PIXELS);

  /// Scales to width x height with bilinear filtering on premultiplied alpha (so transparent
  /// pixels lend no colour); false, unchanged, when empty or a side is not in 1..MAX_SIDE.
  bool Resize(int width, int height);
  /// Keeps only the given rectangle (origin top-left, clipped to the image); false, unchanged,
  /// when nothing of it lies inside the image.
  bool Crop(int x, int y, int width, int height);
  /// Turns the image upside down (rows reversed).
  void FlipVertical();

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace engine
