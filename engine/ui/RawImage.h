// A UI picture straight from a texture (photos, render textures) with a uv rectangle; no
// slicing. The pipeline calls it to draw.
#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A texture region stretched over the RectTransform.
class RawImage : public Graphic {
public:
  std::shared_ptr<Texture> texture;
  /// The part of the texture shown, as fractions (0,0 bottom-left, 1,1 top-right).
  Rect uvRect{0, 0, 1, 1};

  /// Sizes the rect to the shown part of the texture in pixels.
  void SetNativeSize() override;

protected:
  void OnDraw(const UIDrawContext& ctx, const Affine2D& toTarget, Color tint, bool silhouette) override;
};

}  // namespace engine
