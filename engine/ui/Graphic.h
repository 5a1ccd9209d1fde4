// The base of everything drawn on a canvas: colour, whether it takes pointer rays, a colour
// cross-fade for transitions, and the draw hook the RenderPipeline calls. Subclasses say what they draw.
#pragma once
#include <cstdint>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Renderer;

/// What a graphic needs to draw itself this frame.
struct UIDrawContext {
  Renderer* renderer = nullptr;
  /// World space of the canvas → target pixels (origin bottom-left).
  Affine2D worldToTarget;
  /// The product of the canvas group alphas above.
  float alpha = 1.0f;
  Canvas* canvas = nullptr;
};

/// A UI element that draws into its RectTransform.
class Graphic : public Component {
public:
  Color color = Color::White();
  /// Whether pointer rays can hit it.
  bool raycastTarget = true;

  Graphic();
  ~Graphic() override;

  RectTransform* GetRectTransform() const;
  /// The nearest canvas at or above this object.
  Canvas* GetCanvas() const;
  /// True when screenPoint may hit this graphic: every raycast filter at or above it agrees
  /// (alpha tests, masks, canvas groups), stopping at canvas groups that ignore their parents.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
  /// Fades the drawing tint (multiplied with color) to target over duration seconds.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  /// Fades only the tint's alpha.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  /// The current cross-fade tint.
  Color GetFadeTint() const { return _tint; }
  /// Sizes the RectTransform to the content's natural size (where that means something).
  virtual void SetNativeSize() {}
  /// Drops cached content (a text's pixels) and marks the layout around it for a rebuild.
  /// Fields are read when drawn, so this is only needed to force either.
  virtual void SetAllDirty();
  /// Draw order within its canvas in the last frame drawn (-1 before it was drawn).
  int GetDepth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  /// Draws shadows and outlines on this object, then the graphic itself.
  void Draw(const UIDrawContext& ctx);

protected:
  /// Draws with toTarget (local units → target pixels) and tint; silhouette is true for effect copies.
  virtual void OnDraw(const UIDrawContext& ctx, const Affine2D& toTarget, Color tint, bool silhouette) = 0;
  void Update() override;

private:
  Color _tint = Color::White();
  Color _fadeFrom, _fadeTo;
  float _fadeElapsed = 0.0f, _fadeDuration = 0.0f;
  bool _fading = false, _fadeUnscaled = true;
  int _depth = -1;
};

}  // namespace engine
