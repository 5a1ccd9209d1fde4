// Draws a sprite in the world at its transform: tint, flips, sorting, and simple, 9-sliced or
// tiled draw modes over a size. Cameras and the pipeline decide when and where it is drawn.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite placed in the world.
class SpriteRenderer : public Renderable {
public:
  enum class DrawMode { Simple, Sliced, Tiled };

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  /// Mirror around the pivot.
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  /// Size in world units for Sliced and Tiled modes.
  Vector2 size{1, 1};

  /// The drawn area in the object's local units (empty without a sprite).
  Rect GetLocalBounds() const;
  bool GetWorldBounds(Rect& bounds) const override;
  void Render(Renderer& renderer, const Affine2D& worldToTarget, const Camera& camera) override;

private:
  std::vector<TexQuad> _quads;
};

}  // namespace engine
