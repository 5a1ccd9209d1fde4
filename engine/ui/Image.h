// A UI picture: a sprite drawn simple, 9-sliced, tiled or partly filled (bars, radial timers),
// with aspect keeping, native size and alpha-tested hits. The pipeline calls it to draw.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

/// A sprite in a RectTransform (a plain coloured rect without one).
class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  /// fillOrigin values per method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  std::shared_ptr<Sprite> sprite;
  /// Shown instead of sprite while set (transitions use it).
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  /// Simple and Filled: fit the sprite inside the rect keeping its proportions.
  bool preserveAspect = false;
  /// Sliced and Tiled: draw the centre part.
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  /// One of the Origin enums of fillMethod, as an int.
  int fillOrigin = 0;
  /// Shown fraction 0..1.
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  /// Hits need at least this alpha (0..1) on the sprite pixel under the pointer; 0 = any.
  float alphaHitTestMinimumThreshold = 0.0f;
  /// Scales the borders and tiles of Sliced and Tiled images.
  float pixelsPerUnitMultiplier = 1.0f;

  /// overrideSprite if set, else sprite.
  const std::shared_ptr<Sprite>& GetActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
  /// Sprite pixels per canvas unit.
  float GetPixelsPerUnit() const;
  /// Sizes the rect to the sprite's pixel size in canvas units.
  void SetNativeSize() override;
  /// The rect actually drawn for Simple/Filled with preserveAspect (local units).
  Rect GetDrawingRect() const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  float GetMinWidth() const override;
  float GetPreferredWidth() const override;
  float GetMinHeight() const override;
  float GetPreferredHeight() const override;

protected:
  void OnDraw(const UIDrawContext& ctx, const Affine2D& toTarget, Color tint, bool silhouette) override;

private:
  void DrawRadial(Renderer& r, const Sprite* s, const Rect& rect, const Affine2D& m, Color tint);
  bool MapToSpritePixel(Vector2 local, int& px, int& py) const;

  std::vector<TexQuad> _quads;
  std::vector<RenderVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
