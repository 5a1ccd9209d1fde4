// The screen's draw commands of one frame on the direct software path, kept so the next frame
// redraws only where its commands differ. Drawing the commands is the Renderer's.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/detail/SoftwareRaster.h"

namespace engine::detail {

/// One screen draw, resolved down to what the raster or SDL needs; bounds are surface pixels.
struct DrawCommand {
  enum class Kind : uint8_t { Clear, Fill, Blit, BlitNearest, BlitAffine, Geometry, Line };
  Kind kind = Kind::Fill;
  IRect bounds;  // the pixels it may change, inside clip
  IRect clip;
  uint64_t hash = 14695981039346656037ull;  // FNV-1a offset basis
  const SoftImage* image = nullptr;
  IRect src, dst;
  int sx = 0, sy = 0;
  bool flipX = false, flipY = false, opaque = false;
  Tint8 tint;
  float map[6] = {};
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_FPoint a{}, b{};
  int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;

  /// True for draws whose pixels may depend on where a clip cuts them (they are redrawn whole).
  bool NeedsWhole() const { return kind == Kind::BlitAffine || kind == Kind::Geometry || kind == Kind::Line; }
  /// True when it sets every pixel of bounds regardless of what was there.
  bool CoversOpaque() const { return kind == Kind::Clear || (opaque && (kind == Kind::Fill || kind == Kind::Blit)); }
};

/// Hashes bytes into h (FNV-1a).
uint64_t HashBytes(uint64_t h, const void* data, size_t size);

/// This frame's commands and the last frame's hashes and bounds.
class RetainedFrame {
public:
  std::vector<DrawCommand> commands;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  /// Starts recording a frame.
  void Begin();
  /// Forgets the last frame, so the next one is drawn whole.
  void Invalidate() { _previousValid = false; }
  /// Disjoint rects to redraw on a w x h surface (the whole of it when the last frame cannot tell).
  void ComputeDirty(const SDL_Surface* surface, std::vector<IRect>& out) const;
  /// Keeps this frame's commands as the one the next is compared with.
  void Commit(const SDL_Surface* surface);

private:
  struct Kept {
    uint64_t hash;
    IRect bounds;
  };
  std::vector<Kept> _previous;
  bool _previousValid = false;
  const SDL_Surface* _surface = nullptr;
  void* _pixels = nullptr;
  int _w = 0, _h = 0;
};

}  // namespace engine::detail
