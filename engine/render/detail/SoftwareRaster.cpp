/*
 * Draws fills and images into a 32-bit surface on the CPU, using premultiplied pixels packed as
 * 0xAARRGGBB. Premultiply turns RGBA bytes into such an image and Resample makes a scaled one;
 * both record the visible span of the rows, which Blit uses to skip clear ends. The drawing
 * functions first cut their area with Visible, then write rows directly, blending with Over where
 * needed. They rely on a surface that passes Supports.
 */
#include "engine/render/detail/SoftwareRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::detail {

namespace {

// x * y / 255 rounded to nearest without a division, for inputs 0..255: 255 * 128 gives 32640,
// then 32768, then 128.
inline uint32_t Mul8(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Every byte of c times k / 255, two channels per multiply.
inline uint32_t MulPacked(uint32_t c, uint32_t k) {
  // The mask leaves eight zero bits above each channel, so a product of up to 255 * 255 plus
  // rounding fits 16 bits and does not spill into its neighbour.
  uint32_t rb = (c & 0x00FF00FFu) * k;
  // Alpha and green are shifted down to multiply; their results land in the high bytes, so they
  // need no shift back.
  uint32_t ag = ((c >> 8) & 0x00FF00FFu) * k;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}

inline uint32_t Over(uint32_t s, uint32_t d) {
  uint32_t sa = s >> 24;
  if (sa == 255) return s;
  if (sa == 0) return d;
  // Colours are already scaled by alpha, so the source is added as it is: 0x80808080 over
  // 0xFF000000 gives 0xFF808080. Channels must not exceed their alpha, or the sum would carry into
  // the next channel.
  return s + MulPacked(d, 255 - sa);
}

// Sorts a tint into the cheapest way to apply it: nothing, one factor for the whole pixel, or one
// per channel.
struct TintOp {
  enum class Kind { None, Alpha, Full } kind = Kind::None;
  uint32_t a = 255, r = 255, g = 255, b = 255;  // factors on premultiplied channels
  explicit TintOp(Tint8 t) {
    if (t.IsWhite()) return;
    a = t.a;
    if (t.r == 255 && t.g == 255 && t.b == 255) {
      kind = Kind::Alpha;
      return;
    }
    kind = Kind::Full;
    // Fading must scale premultiplied colours as well, so alpha goes into the colour factors: r =
    // 128 with a = 128 becomes 64.
    r = Mul8(t.r, t.a);
    g = Mul8(t.g, t.a);
    b = Mul8(t.b, t.a);
  }
  inline uint32_t Apply(uint32_t s) const {
    switch (kind) {
      case Kind::None:
        return s;
      case Kind::Alpha:
        return MulPacked(s, a);
      case Kind::Full:
        return (Mul8(s >> 24, a) << 24) | (Mul8((s >> 16) & 255, r) << 16) | (Mul8((s >> 8) & 255, g) << 8) |
               Mul8(s & 255, b);
    }
    return s;
  }
};

// Intersects dst, clip and the surface. On false, out may hold zero or negative sizes and must not
// be used.
bool Visible(SDL_Surface* s, IRect dst, IRect clip, IRect& out) {
  int x0 = std::max({dst.x, clip.x, 0}), y0 = std::max({dst.y, clip.y, 0});
  int x1 = std::min({dst.x + dst.w, clip.x + clip.w, s->w}),
      y1 = std::min({dst.y + dst.h, clip.y + clip.h, s->h});
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.w > 0 && out.h > 0;
}

inline uint32_t* Row(SDL_Surface* s, int y) {
  // The pitch counts bytes and may exceed the row's pixels, so the step is taken before the cast.
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Per destination pixel, the source pixels and weights that make it (one axis).
struct Weights {
  // Destination pixel d uses the entries from offset[d] up to offset[d + 1], so offset has one
  // element more than there are pixels.
  std::vector<int> offset, index;
  std::vector<float> weight;
  void Build(int srcLen, int dstLen) {
    offset.assign(1, 0);
    index.clear();
    weight.clear();
    const double scale = static_cast<double>(dstLen) / srcLen;
    for (int d = 0; d < dstLen; ++d) {
      // Shrinking weighs source pixels by the part covered. From 3 to 2, the first pixel spans 0
      // to 1.5 and takes 2/3 of source 0 and 1/3 of source 1.
      if (scale < 1.0) {
        double left = d / scale, right = (d + 1) / scale;
        int s0 = static_cast<int>(std::floor(left)), s1 = static_cast<int>(std::ceil(right));
        for (int s = s0; s < s1; ++s) {
          double cover = std::min(right, s + 1.0) - std::max(left, static_cast<double>(s));
          if (cover <= 0) continue;
          index.push_back(std::clamp(s, 0, srcLen - 1));
          weight.push_back(static_cast<float>(cover * scale));
        }
      } else {
        // Enlarging mixes the two nearest pixel centres. From 2 to 4, d = 1 lies at 0.25: 0.75 of
        // source 0 and 0.25 of source 1. For d = 0 the position is -0.25, and clamping makes both
        // indices 0. Equal lengths give f = 0, a plain copy.
        double pos = (d + 0.5) / scale - 0.5;
        int s0 = static_cast<int>(std::floor(pos));
        float f = static_cast<float>(pos - s0);
        index.push_back(std::clamp(s0, 0, srcLen - 1));
        weight.push_back(1.0f - f);
        index.push_back(std::clamp(s0 + 1, 0, srcLen - 1));
        weight.push_back(f);
      }
      offset.push_back(static_cast<int>(index.size()));
    }
  }
};

}  // namespace

// Finds the first visible pixel and one past the last for the rows. A fully clear row gets start
// and end both equal to w, an empty range.
void SoftImage::ComputeSpans() {
  spanStart.assign(static_cast<size_t>(h), 0);
  spanEnd.assign(static_cast<size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = px.data() + static_cast<size_t>(y) * w;
    int a = 0, b = w;
    while (a < w && (row[a] >> 24) == 0) ++a;
    while (b > a && (row[b - 1] >> 24) == 0) --b;
    spanStart[static_cast<size_t>(y)] = a;
    spanEnd[static_cast<size_t>(y)] = b;
  }
}

bool SoftwareRaster::Supports(const SDL_Surface* s) {
  // Requires the channel layout used here, and no locking, because rows are written without
  // SDL_LockSurface.
  return s && s->format && s->format->BytesPerPixel == 4 && s->format->Rmask == 0x00FF0000u &&
         s->format->Gmask == 0x0000FF00u && s->format->Bmask == 0x000000FFu && !SDL_MUSTLOCK(s);
}

void SoftwareRaster::Premultiply(const uint8_t* rgba, int w, int h, SoftImage& out) {
  out.w = w;
  out.h = h;
  out.px.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < out.px.size(); ++i) {
    const uint8_t* p = rgba + i * 4;
    uint32_t a = p[3];
    // Also reorders the channels: bytes 255, 0, 0, 128 become 0x80800000. A pixel with alpha 0
    // becomes plain 0, whatever its colour was.
    out.px[i] = (a << 24) | (Mul8(p[0], a) << 16) | (Mul8(p[1], a) << 8) | Mul8(p[2], a);
  }
  out.ComputeSpans();
}

// Filters in two passes, first across into a float buffer, then down. The region src must lie
// inside the image; indices are clamped to the region, so pixels beside it do not mix in.
void SoftwareRaster::Resample(const SoftImage& image, IRect src, int dw, int dh, SoftImage& out) {
  out.w = dw;
  out.h = dh;
  out.px.resize(static_cast<size_t>(dw) * dh);
  if (dw <= 0 || dh <= 0 || src.w <= 0 || src.h <= 0) return;
  Weights wx, wy;
  wx.Build(src.w, dw);
  wy.Build(src.h, dh);
  // One row per source row, at the new width; floats avoid rounding twice.
  std::vector<float> tmp(static_cast<size_t>(dw) * src.h * 4);
  for (int y = 0; y < src.h; ++y) {
    const uint32_t* row = image.px.data() + static_cast<size_t>(src.y + y) * image.w + src.x;
    float* t = tmp.data() + static_cast<size_t>(y) * dw * 4;
    for (int d = 0; d < dw; ++d) {
      float a = 0, r = 0, g = 0, b = 0;
      for (int k = wx.offset[d]; k < wx.offset[d + 1]; ++k) {
        uint32_t p = row[wx.index[k]];
        float w = wx.weight[k];
        a += w * (p >> 24);
        r += w * ((p >> 16) & 255);
        g += w * ((p >> 8) & 255);
        b += w * (p & 255);
      }
      t[d * 4] = a;
      t[d * 4 + 1] = r;
      t[d * 4 + 2] = g;
      t[d * 4 + 3] = b;
    }
  }
  auto clamp8 = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  for (int d = 0; d < dh; ++d) {
    uint32_t* o = out.px.data() + static_cast<size_t>(d) * dw;
    for (int x = 0; x < dw; ++x) {
      float a = 0, r = 0, g = 0, b = 0;
      for (int k = wy.offset[d]; k < wy.offset[d + 1]; ++k) {
        const float* t = tmp.data() + (static_cast<size_t>(wy.index[k]) * dw + x) * 4;
        float w = wy.weight[k];
        a += w * t[0];
        r += w * t[1];
        g += w * t[2];
        b += w * t[3];
      }
      // Rounding could leave a colour just above its alpha, which Over cannot take, so colours are
      // capped at alpha.
      uint32_t A = clamp8(a);
      o[x] =
          (A << 24) | (std::min(clamp8(r), A) << 16) | (std::min(clamp8(g), A) << 8) | std::min(clamp8(b), A);
    }
  }
  out.ComputeSpans();
}

void SoftwareRaster::Fill(SDL_Surface* s, IRect dst, IRect clip, Tint8 c) {
  IRect v;
  if (c.a == 0 || !Visible(s, dst, clip, v)) return;
  uint32_t p = (c.a << 24) | (Mul8(c.r, c.a) << 16) | (Mul8(c.g, c.a) << 8) | Mul8(c.b, c.a);
  for (int y = v.y; y < v.y + v.h; ++y) {
    uint32_t* row = Row(s, y) + v.x;
    if (c.a == 255) {
      // An opaque colour replaces the row without reading it.
      std::fill(row, row + v.w, p);
    } else {
      const uint32_t inv = 255 - c.a;
      for (int x = 0; x < v.w; ++x) row[x] = p + MulPacked(row[x], inv);
    }
  }
}

namespace {

// One row of a 1:1 blit, specialised so the inner loop has no per-pixel decisions.
template <bool FLIP, TintOp::Kind KIND>
void BlitRow(const uint32_t* src, int srcX, int step, uint32_t* dst, int n, const TintOp& op) {
  for (int x = 0; x < n; ++x) {
    // Mirrored rows are read backwards from srcX while the destination still runs forwards.
    uint32_t s = src[FLIP ? srcX - x : srcX + x];
    if ((s >> 24) == 0) continue;
    if constexpr (KIND == TintOp::Kind::Alpha) s = MulPacked(s, op.a);
    if constexpr (KIND == TintOp::Kind::Full) s = op.Apply(s);
    dst[x] = Over(s, dst[x]);
  }
  (void)step;
}

template <bool FLIP>
void BlitRowAny(const uint32_t* src, int srcX, uint32_t* dst, int n, const TintOp& op) {
  // Picks the loop once per row, so the tint kind is not tested for each pixel.
  switch (op.kind) {
    case TintOp::Kind::None:
      BlitRow<FLIP, TintOp::Kind::None>(src, srcX, 1, dst, n, op);
      break;
    case TintOp::Kind::Alpha:
      BlitRow<FLIP, TintOp::Kind::Alpha>(src, srcX, 1, dst, n, op);
      break;
    case TintOp::Kind::Full:
      BlitRow<FLIP, TintOp::Kind::Full>(src, srcX, 1, dst, n, op);
      break;
  }
}

}  // namespace

// Draws without scaling from the region of dst's size at (sx, sy). Rows outside the image are
// skipped; the copying path does not check columns, so the region must fit the image's width.
void SoftwareRaster::Blit(SDL_Surface* s, const SoftImage& img, int sx, int sy, IRect dst, IRect clip,
                          bool flipX, bool flipY, Tint8 tint, bool opaqueSource) {
  IRect v;
  if (tint.a == 0 || !Visible(s, dst, clip, v)) return;
  const TintOp op(tint);
  // Copying is right just when nothing needs blending, tinting or mirroring within a row. A
  // vertical flip is fine, as it merely selects another row.
  const bool copy = opaqueSource && op.kind == TintOp::Kind::None && !flipX;
  for (int y = v.y; y < v.y + v.h; ++y) {
    int ry = y - dst.y;
    // With dst.h = 10 and flipY, the top row reads sy + 9.
    int srcY = sy + (flipY ? dst.h - 1 - ry : ry);
    if (srcY < 0 || srcY >= img.h) continue;
    const uint32_t* src = img.px.data() + static_cast<size_t>(srcY) * img.w;
    if (copy) {
      std::memcpy(Row(s, y) + v.x, src + sx + (v.x - dst.x), static_cast<size_t>(v.w) * 4);
      continue;
    }
    // Only the part of the row between its first and last visible pixel is blended.
    int x0 = v.x, x1 = v.x + v.w;
    if (!img.spanStart.empty()) {
      int a = img.spanStart[static_cast<size_t>(srcY)], b = img.spanEnd[static_cast<size_t>(srcY)];
      // Mirrored, the last visible source column comes first. With dst.x = 0, dst.w = 10, sx = 0
      // and a span of 2 to 5, lo is 5 and hi is 8: columns 4, 3, 2 land on 5, 6, 7.
      int lo = flipX ? dst.x + dst.w - 1 - (b - 1 - sx) : dst.x + (a - sx);
      int hi = flipX ? dst.x + dst.w - (a - sx) : dst.x + (b - sx);
      x0 = std::max(x0, lo);
      x1 = std::min(x1, hi);
      if (x0 >= x1) continue;
    }
    uint32_t* dp = Row(s, y) + x0;
    if (flipX) {
      BlitRowAny<true>(src, sx + dst.w - 1 - (x0 - dst.x), dp, x1 - x0, op);
    } else {
      BlitRowAny<false>(src, sx + (x0 - dst.x), dp, x1 - x0, op);
    }
  }
}

namespace {

// The image pixel at (x, y), clamped into region r (its edge pixels repeat).
inline uint32_t TexelClamped(const SoftImage& img, const IRect& r, int x, int y) {
  // Clamps to the region rather than the image, so neighbouring pictures on a shared sheet do not
  // leak in.
  x = std::clamp(x, r.x, r.x + r.w - 1);
  y = std::clamp(y, r.y, r.y + r.h - 1);
  return img.px[static_cast<size_t>(y) * img.w + x];
}

// a + (b - a) * f / 256 on every byte, two channels per multiply.
inline uint32_t LerpPacked(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t arb = a & 0x00FF00FFu, aag = (a >> 8) & 0x00FF00FFu;
  uint32_t brb = b & 0x00FF00FFu, bag = (b >> 8) & 0x00FF00FFu;
  // The weights add up to 256, so a channel reaches at most 255 * 256 and stays within its 16
  // bits.
  uint32_t rb = (arb * (256 - f) + brb * f) >> 8;
  uint32_t ag = (aag * (256 - f) + bag * f) >> 8;
  return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
}

// Narrows [lo, hi) to the x where start + step * x lies in [min, max).
void NarrowSpan(float start, float step, float min, float max, float& lo, float& hi) {
  // The coordinate barely moves along the row, so the row is wholly in or out; this also avoids
  // dividing by almost zero.
  if (std::fabs(step) < 1e-6f) {
    if (start < min || start >= max) hi = lo;
    return;
  }
  float a = (min - start) / step, b = (max - start) / step;
  // A negative step meets max before min.
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

}  // namespace

// Goes over the visible surface pixels and maps them back into the image, so a rotated or sheared
// sprite has no holes. NarrowSpan trims each row to the part that falls inside src, and the rest
// samples bilinearly.
void SoftwareRaster::BlitAffine(SDL_Surface* s, const SoftImage& img, IRect src, const float m[6], IRect bounds,
                                IRect clip, Tint8 tint) {
  IRect v;
  if (tint.a == 0 || !Visible(s, bounds, clip, v)) return;
  src.x = std::max(src.x, 0);
  src.y = std::max(src.y, 0);
  // Limits the region to the image, since the direct reads below do no checks of their own.
  src.w = std::min(src.w, img.w - src.x);
  src.h = std::min(src.h, img.h - src.y);
  if (src.w <= 0 || src.h <= 0) return;
  const TintOp op(tint);
  // m: u = m0 x + m2 y + m4, v = m1 x + m3 y + m5, sampled at pixel centres. Sprites carry their
  // own transparent margins, so a hard edge at the region's border is what the art expects.
  const float uMin = static_cast<float>(src.x), uMax = static_cast<float>(src.x + src.w);
  const float vMin = static_cast<float>(src.y), vMax = static_cast<float>(src.y + src.h);
  for (int y = v.y; y < v.y + v.h; ++y) {
    const float cy = y + 0.5f;
    // Half a step is included, so u0 + m[0] * x is the coordinate at the centre of pixel x.
    const float u0 = m[0] * 0.5f + m[2] * cy + m[4];
    const float v0 = m[1] * 0.5f + m[3] * cy + m[5];
    float lo = static_cast<float>(v.x), hi = static_cast<float>(v.x + v.w);
    NarrowSpan(u0, m[0], uMin, uMax, lo, hi);
    NarrowSpan(v0, m[1], vMin, vMax, lo, hi);
    // The small tolerance absorbs float error: a bound of 5.00005 still starts at 5, not 6. The
    // outer max keeps it within the visible area.
    const int x0 = std::max(v.x, static_cast<int>(std::ceil(lo - 1e-4f)));
    const int x1 = std::min(v.x + v.w, static_cast<int>(std::ceil(hi - 1e-4f)));
    uint32_t* dp = Row(s, y);
    // 16.16 fixed point along the row; texel centres sit at +0.5, hence the shift.
    int32_t u = static_cast<int32_t>((u0 + m[0] * x0 - 0.5f) * 65536.0f);
    // Here w is the image's v coordinate and dw its step, as v already names the visible rect.
    int32_t w = static_cast<int32_t>((v0 + m[1] * x0 - 0.5f) * 65536.0f);
    const int32_t du = static_cast<int32_t>(m[0] * 65536.0f), dw = static_cast<int32_t>(m[1] * 65536.0f);
    for (int x = x0; x < x1; ++x, u += du, w += dw) {
      const int iu = u >> 16, iv = w >> 16;
      // The top eight of the sixteen fraction bits become the weight. It holds for negatives too:
      // -0.5 gives iu = -1 and fu = 128.
      const uint32_t fu = (static_cast<uint32_t>(u) >> 8) & 255u, fv = (static_cast<uint32_t>(w) >> 8) & 255u;
      uint32_t p00, p10, p01, p11;
      // Reads directly when the 2 x 2 block lies inside the region; at its border the clamped
      // reads repeat the edge pixels.
      if (iu >= src.x && iv >= src.y && iu + 1 < src.x + src.w && iv + 1 < src.y + src.h) {
        const uint32_t* row = img.px.data() + static_cast<size_t>(iv) * img.w + iu;
        p00 = row[0];
        p10 = row[1];
        p01 = row[img.w];
        p11 = row[img.w + 1];
      } else {
        p00 = TexelClamped(img, src, iu, iv);
        p10 = TexelClamped(img, src, iu + 1, iv);
        p01 = TexelClamped(img, src, iu, iv + 1);
        p11 = TexelClamped(img, src, iu + 1, iv + 1);
      }
      if ((p00 | p10 | p01 | p11) == 0) continue;  // the clear margin most sprites have
      const uint32_t c = op.Apply(LerpPacked(LerpPacked(p00, p10, fu), LerpPacked(p01, p11, fu), fv));
      if (c >> 24) dp[x] = Over(c, dp[x]);
    }
  }
}

// Scales by taking the nearest source pixel. The region src must be inside the image and at least
// one pixel in both directions. xmap is the caller's scratch buffer, so its memory can be reused
// between calls.
void SoftwareRaster::BlitNearest(SDL_Surface* s, const SoftImage& img, IRect src, IRect dst, IRect clip,
                                 bool flipX, bool flipY, Tint8 tint, std::vector<int>& xmap) {
  IRect v;
  if (tint.a == 0 || dst.w <= 0 || dst.h <= 0 || !Visible(s, dst, clip, v)) return;
  const TintOp op(tint);
  xmap.resize(static_cast<size_t>(v.w));
  // Columns map alike for every row, so they are worked out once.
  for (int x = 0; x < v.w; ++x) {
    int rx = x + v.x - dst.x;
    if (flipX) rx = dst.w - 1 - rx;
    xmap[static_cast<size_t>(x)] =
        std::clamp(src.x + static_cast<int>((rx + 0.5) * src.w / dst.w), src.x, src.x + src.w - 1);
  }
  for (int y = v.y; y < v.y + v.h; ++y) {
    int ry = y - dst.y;
    if (flipY) ry = dst.h - 1 - ry;
    // Samples at pixel centres: 2 source rows over 4 give 0.25, 0.75, 1.25, 1.75, so rows 0, 0, 1,
    // 1. Columns above follow the same rule.
    int srcY = std::clamp(src.y + static_cast<int>((ry + 0.5) * src.h / dst.h), src.y, src.y + src.h - 1);
    const uint32_t* sp = img.px.data() + static_cast<size_t>(srcY) * img.w;
    uint32_t* row = Row(s, y) + v.x;
    for (int x = 0; x < v.w; ++x) row[x] = Over(op.Apply(sp[xmap[static_cast<size_t>(x)]]), row[x]);
  }
}

}  // namespace engine::detail
