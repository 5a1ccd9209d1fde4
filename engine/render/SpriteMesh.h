// Splits a sprite into texture quads for its draw modes (simple, 9-sliced, tiled), shared by
// world sprite renderers and UI images. Mapping the quads to the screen is the Renderer's.
#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Quad builders; dst rects are in the caller's local units.
class SpriteMesh {
public:
  /// The whole sprite stretched over dst.
  static void Simple(const Sprite& sprite, const Rect& dst, std::vector<TexQuad>& out);
  /// Borders kept at unitsPerPixel per texture pixel (shrunk when dst is too small), centre stretched.
  static void Sliced(const Sprite& sprite, const Rect& dst, float unitsPerPixel, bool fillCenter,
                     std::vector<TexQuad>& out);
  /// Borders as in Sliced; the centre (the whole sprite without borders) repeated at its own size.
  static void Tiled(const Sprite& sprite, const Rect& dst, float unitsPerPixel, bool fillCenter,
                    std::vector<TexQuad>& out);
  /// Most quads a tiled fill may make; beyond it tiles grow instead.
  static constexpr int MAX_TILES = 4096;
};

}  // namespace engine
