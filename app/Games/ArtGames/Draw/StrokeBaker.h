// Keeps a page's finished strokes and settled drips in one picture drawn as a single quad, so a
// full page costs one blit a frame. Live strokes, running drips and everything else draw as usual.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderable.h"

namespace engine {
class Camera;
class LineRenderer;
class RectTransform;
class RenderTexture;
class Texture;
class Transform;
}  // namespace engine

namespace Merrowind::ArtGames {

/// Bakes the finished lines under `strokes` that `camera` shows into a picture of the page area.
/// A line is baked only where drawing it early cannot change the frame: it is finished, lies
/// inside the picture, and nothing drawn live between it and the picture's place overlaps it.
class StrokeBaker : public engine::Renderable {
public:
  /// A running drip this close to its end (target pixels) is finished off and may be baked.
  static constexpr float SETTLE_PIXELS = 0.25f;
  /// Pixels added around every line's extent when testing containment and overlap.
  static constexpr float BOUNDS_PAD_PIXELS = 2.0f;

  /// The camera whose frame the picture matches.
  engine::Ref<engine::Camera> camera;
  /// The parent of the strokes (lines below it may be baked).
  engine::Ref<engine::Transform> strokes;
  /// The drawing area; the picture covers it (plus margin). None: the camera's whole view.
  engine::Ref<engine::RectTransform> page;
  /// World units the picture reaches past the page, for stroke halves and drips hanging over its edge.
  float margin = 1.5f;

  /// True when the line is drawn from the picture (it does not draw itself).
  bool IsBaked(const engine::LineRenderer* line) const;
  /// How many lines the picture holds.
  int GetBakedCount() const { return static_cast<int>(_plan.size()); }
  /// Times the picture was redrawn from nothing.
  int GetRebuildCount() const { return _rebuilds; }
  /// Times lines were added on top of the picture without a redraw.
  int GetAppendCount() const { return _appends; }
  /// The picture's place, target pixels (origin bottom-left); empty when nothing is baked.
  engine::Rect GetBakeRect() const { return _planRect; }
  /// The picture as last drawn, the size of GetBakeRect (nullptr before the first bake or after a release).
  const std::shared_ptr<engine::Texture>& GetPicture() const { return _picture; }

  bool GetWorldBounds(engine::Rect&) const override { return false; }
  void Render(engine::Renderer& renderer, const engine::Affine2D& worldToTarget,
              const engine::Camera& camera) override;

protected:
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  struct Entry {
    engine::Ref<engine::LineRenderer> line;
    uint64_t sequence = 0;
    uint64_t hash = 0;
  };

  void Plan();
  /// Lets every line draw itself again and forgets the plan (the picture is kept for reuse).
  void ReleaseLines();
  /// Frees the picture and its drawing target.
  void FreePicture();
  bool PlanStillHolds() const;
  bool Refresh(engine::Renderer& renderer, const engine::Camera& cam);
  void DrawLines(engine::Renderer& renderer, const engine::Camera& cam, size_t from);
  engine::Rect ComputeArea(const engine::Camera& cam) const;

  std::vector<Entry> _plan;
  engine::Affine2D _planMatrix;
  engine::Rect _planRect;
  int _planWidth = 0, _planHeight = 0;

  // What the picture holds now.
  std::vector<Entry> _drawn;
  engine::Affine2D _drawnMatrix;
  engine::Rect _drawnRect;
  const engine::Renderer* _drawnWith = nullptr;
  std::shared_ptr<engine::RenderTexture> _target;
  std::shared_ptr<engine::Texture> _picture;
  int _rebuilds = 0;
  int _appends = 0;
};

}  // namespace Merrowind::ArtGames
