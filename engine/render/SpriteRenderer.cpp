/*
 * Draws one sprite by computing its rect around the pivot, having SpriteMesh fill that rect with
 * quads, and sending them to the renderer under the combined transform. The world bounds start
 * from the same local rect, so a change to it affects both.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SpriteMesh.h"

namespace engine {

Rect SpriteRenderer::GetLocalBounds() const {
  if (!sprite) return {};
  if (drawMode == DrawMode::Simple) return sprite->GetBounds();
  Vector2 p = sprite->GetPivot();
  // Places the pivot at the local origin: pivot (0.5, 0) with size (4, 2) covers x from -2 to 2
  // and y from 0 to 2.
  return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

bool SpriteRenderer::GetWorldBounds(Rect& bounds) const {
  if (!sprite) return false;
  Rect local = GetLocalBounds();
  const Affine2D& m = GetTransform()->GetLocalToWorld();
  // Rotation can make any corner the outermost one, so all four are transformed before taking the
  // extremes.
  Vector2 c[4] = {m.MultiplyPoint(local.Min()), m.MultiplyPoint({local.xMax(), local.y}),
                  m.MultiplyPoint(local.Max()), m.MultiplyPoint({local.x, local.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  bounds = Rect::MinMax(x0, y0, x1, y1);
  return true;
}

void SpriteRenderer::Render(Renderer& renderer, const Affine2D& worldToTarget, const Camera&) {
  if (!sprite || color.a <= 0.0f) return;
  Rect local = GetLocalBounds();
  // Clearing keeps the allocated memory for the next draw.
  _quads.clear();
  float unitsPerPixel = 1.0f / sprite->GetPixelsPerUnit();
  switch (drawMode) {
    case DrawMode::Simple:
      SpriteMesh::Simple(*sprite, local, _quads);
      break;
    case DrawMode::Sliced:
      SpriteMesh::Sliced(*sprite, local, unitsPerPixel, true, _quads);
      break;
    case DrawMode::Tiled:
      SpriteMesh::Tiled(*sprite, local, unitsPerPixel, true, _quads);
      break;
  }
  Affine2D m = worldToTarget * GetTransform()->GetLocalToWorld();
  // Multiplied on the right, the mirror acts first, in local space, where the origin is the pivot.
  if (flipX || flipY) m = m * Affine2D::TRS({0, 0}, 0.0f, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  renderer.DrawQuads(*sprite->GetTexture(), _quads, m, color);
}

}  // namespace engine
