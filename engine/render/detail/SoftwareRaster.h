// CPU drawing for SDL's software renderer, which is slow at scaled and modulated blits:
// premultiplied ARGB images, a good-quality resampler, and blend/copy/fill loops on a surface.
#pragma once
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine::detail {

/// Premultiplied ARGB8888 pixels, rows from the top.
struct SoftImage {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  /// Per row, the first and one past the last column that is not fully transparent.
  std::vector<int> spanStart, spanEnd;
  /// Finds the spans (done by Premultiply and Resample).
  void ComputeSpans();
};

/// A rect in surface pixels, origin top-left.
struct IRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// Tint as 0..255 channels.
struct Tint8 {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

class SoftwareRaster {
public:
  /// True for 32-bit surfaces with red, green, blue at bits 16, 8, 0 (ARGB8888, XRGB8888).
  static bool Supports(const SDL_Surface* surface);
  /// Converts straight RGBA8 rows to premultiplied ARGB.
  static void Premultiply(const uint8_t* rgba, int w, int h, SoftImage& out);
  /// Resamples region src of image to dw x dh (area average when shrinking, bilinear when growing).
  static void Resample(const SoftImage& image, IRect src, int dw, int dh, SoftImage& out);
  /// Fills dst ∩ clip with a straight-alpha colour, blending unless opaque.
  static void Fill(SDL_Surface* surface, IRect dst, IRect clip, Tint8 color);
  /// Draws image region (sx, sy, dst.w x dst.h) 1:1 at dst ∩ clip, mirrored as asked, modulated by tint.
  /// opaqueSource lets rows be copied when nothing else changes them.
  static void Blit(SDL_Surface* surface, const SoftImage& image, int sx, int sy, IRect dst, IRect clip,
                   bool flipX, bool flipY, Tint8 tint, bool opaqueSource = false);
  /// Draws image region src (image pixels, top-left origin) through toImage, the map from surface
  /// pixels to image pixels, over bounds ∩ clip: bilinear inside, hard at the region's edge.
  static void BlitAffine(SDL_Surface* surface, const SoftImage& image, IRect src, const float toImage[6],
                         IRect bounds, IRect clip, Tint8 tint);
  /// Draws image region src stretched over dst ∩ clip with nearest sampling (for sizes that keep changing).
  static void BlitNearest(SDL_Surface* surface, const SoftImage& image, IRect src, IRect dst, IRect clip,
                          bool flipX, bool flipY, Tint8 tint, std::vector<int>& scratch);
};

}  // namespace engine::detail
