/*
 * Draws a frame from back to front: cameras in depth order, then the overlay canvases on the
 * screen. Render first updates the canvases and collects the root ones once; each RenderCamera
 * call then picks from that list, mixes its canvases with the visible renderers in one sorted item
 * list, and draws them. DrawCanvas hands a canvas to the walker, which calls back into a visitor
 * for each graphic and clip. The member vectors are working lists, cleared before they are
 * refilled, so their contents mean nothing between frames.
 */
#include "engine/ui/RenderPipeline.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/CanvasWalker.h"

namespace engine {

namespace {

bool Live(const Component* c) { return c->IsActiveAndEnabled() && !c->IsDestroying(); }

class DrawVisitor : public detail::CanvasVisitor {
public:
  explicit DrawVisitor(UIDrawContext& ctx) : _ctx(ctx) {}
  void Visit(Graphic* g, float alpha, bool shown) override {
    // The number is taken before the visibility test, so a hidden or fully faded graphic still
    // uses one and those after it keep theirs. Counting restarts at 0 for each canvas because
    // DrawCanvas makes a new visitor.
    g->SetDepth(_depth++);
    if (!shown || alpha <= 0.0f) return;
    _ctx.alpha = alpha;
    g->Draw(_ctx);
  }
  void PushClip(const Rect& rect) override { _ctx.renderer->PushClip(rect); }
  void PopClip() override { _ctx.renderer->PopClip(); }

private:
  UIDrawContext& _ctx;
  int _depth = 0;
};

}  // namespace

RenderPipeline& RenderPipeline::Main() {
  static RenderPipeline pipeline;
  return pipeline;
}

void RenderPipeline::Render(Renderer& r) {
  r.BeginFrame();
  r.SetTarget(nullptr);
  int w = 0, h = 0;
  r.GetOutputSize(w, h);
  // Set before UpdateCanvases, so anything in that update that reads Display sees this frame's
  // size.
  Display::SetSize(w, h);
  Canvas::UpdateCanvases();
  _drawnItems = 0;
  r.Clear(clearColor);

  _cameras.clear();
  for (Camera* c : Camera::GetAllCameras()) {
    if (Live(c)) _cameras.push_back(c);
  }
  std::sort(_cameras.begin(), _cameras.end(), [](const Camera* a, const Camera* b) {
    // std::sort is not stable, so the sequence number settles equal depths and keeps their order
    // the same from frame to frame.
    return a->depth != b->depth ? a->depth < b->depth : a->GetSequence() < b->GetSequence();
  });
  Canvas::GetRootCanvases(_canvases);
  for (Camera* cam : _cameras) RenderCamera(r, *cam);

  // The last camera may have left its render texture as the target; overlays belong on the screen.
  r.SetTarget(nullptr);
  _overlays.clear();
  for (Canvas* c : _canvases) {
    if (c->GetEffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay) _overlays.push_back(c);
  }
  std::sort(_overlays.begin(), _overlays.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->GetSequence() < b->GetSequence();
  });
  for (Canvas* c : _overlays) DrawCanvas(r, *c, Affine2D::Identity());
  r.Flush();
  _drawCalls = r.GetDrawCallCount();
}

void RenderPipeline::RenderCamera(Renderer& r, Camera& cam) {
  r.SetTarget(cam.targetTexture.get());
  const Rect viewport = cam.GetPixelRect();
  // Leaving here, before PushClip, keeps the clip pushes and pops balanced.
  if (viewport.width <= 0 || viewport.height <= 0) return;
  // Only a viewport covering the target may use Clear. On an 800x600 target, a viewport at x 400
  // that is 400 wide fails the x test, so FillRect paints the right half and the left half keeps
  // what earlier cameras drew.
  const bool whole = viewport.x <= 0 && viewport.y <= 0 && viewport.xMax() >= r.GetWidth() &&
                     viewport.yMax() >= r.GetHeight();
  if (cam.clearFlags == Camera::ClearFlags::SolidColor) {
    if (whole) {
      r.Clear(cam.backgroundColor);
    } else {
      r.FillRect(viewport, cam.backgroundColor);
    }
  }
  r.PushClip(viewport);
  const Affine2D worldToScreen = cam.GetWorldToScreenMatrix();
  const Rect view = cam.GetWorldRect();

  _items.clear();
  for (Renderable* ren : Renderable::GetAll()) {
    if (!Live(ren) || !cam.SeesLayer(ren->GetGameObject()->GetLayer())) continue;
    Rect bounds;
    // A renderer that reports no bounds is kept, since it can't be shown to be out of view.
    if (ren->GetWorldBounds(bounds) && !bounds.Overlaps(view)) continue;
    _items.push_back({ren->GetSortingLayerIndex(), ren->sortingOrder, ren->GetTransform()->GetPosition().z,
                      ren->GetSequence(), ren, nullptr});
  }
  for (Canvas* c : _canvases) {
    Canvas::RenderMode mode = c->GetEffectiveRenderMode();
    bool mine = (mode == Canvas::RenderMode::ScreenSpaceCamera && c->worldCamera.Get() == &cam) ||
                (mode == Canvas::RenderMode::WorldSpace && cam.SeesLayer(c->GetGameObject()->GetLayer()));
    if (!mine) continue;
    // The top bit puts canvases after renderers when layer, order and z all match: a canvas with
    // sequence 5 compares as 2^63 + 5, so it still draws over a renderer with sequence 900.
    _items.push_back({c->GetSortingLayerIndex(), c->sortingOrder, c->GetTransform()->GetPosition().z,
                      c->GetSequence() | (1ull << 63), nullptr, c});
  }
  // Layer, then order, then farther (larger z) first, then creation.
  std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  for (const Item& it : _items) {
    if (it.renderable) {
      it.renderable->Render(r, worldToScreen, cam);
    } else {
      DrawCanvas(r, *it.canvas, worldToScreen);
    }
  }
  r.PopClip();
}

void RenderPipeline::DrawCanvas(Renderer& r, Canvas& canvas, const Affine2D& worldToTarget) {
  UIDrawContext ctx;
  ctx.renderer = &r;
  ctx.worldToTarget = worldToTarget;
  ctx.canvas = &canvas;
  DrawVisitor visitor(ctx);
  detail::WalkCanvas(canvas, worldToTarget, visitor);
  ++_drawnItems;
}

}  // namespace engine
