/*
 * Draws finished strokes into one off-screen picture, so that a full drawing costs one textured
 * quad instead of many lines. Every LateUpdate, Plan sorts what the camera sees, picks the lines
 * that can move into the picture without changing what covers what, and marks them cached. Render
 * checks that the plan still holds, lets Refresh add the new lines or redraw them all, and draws
 * the picture. If the plan is stale the lines are released to draw themselves; for another camera
 * they are drawn one by one.
 */
#include "Games/ArtGames/Draw/StrokeBaker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/PaintLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Merrowind::ArtGames {

using engine::Affine2D;
using engine::Camera;
using engine::Canvas;
using engine::LineRenderer;
using engine::Rect;
using engine::Renderable;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Live(const engine::Component* c) { return c->IsActiveAndEnabled() && !c->IsDestroying(); }

// The pipeline's draw order: layer, then order, then farther first, then creation.
struct Key {
  int layer;
  int order;
  float z;
  uint64_t sequence;
};

bool Before(const Key& a, const Key& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;
  return a.sequence < b.sequence;
}

struct Item {
  Key key;
  Renderable* renderable;
};

// The comparison is exact: even a tiny camera move counts as a change, because the baked pixels
// match only the map they were drawn through.
bool SameMatrix(const Affine2D& a, const Affine2D& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Stands for an unknown extent. Its width of 2e30 passes the 1e29 test in Plan, which then stops
// baking anything above such an item.
const Rect EVERYWHERE = Rect::MinMax(-1e30f, -1e30f, 1e30f, 1e30f);

// The target-pixel box of a world box drawn through m.
Rect ToPixels(const Rect& world, const Affine2D& m, float pad) {
  // All four corners are mapped, because under a rotation any of them can become the leftmost or
  // topmost.
  const Vector2 c[4] = {
      m.MultiplyPoint(Vector2{world.x, world.y}), m.MultiplyPoint(Vector2{world.xMax(), world.y}),
      m.MultiplyPoint(Vector2{world.xMax(), world.yMax()}), m.MultiplyPoint(Vector2{world.x, world.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0 - pad, y0 - pad, x1 + pad, y1 + pad);
}

// Everything a line may cover, now and (for a running drip) once it has run: a generous margin,
// as sharp turns mitre past the half width.
Rect LinePixels(const LineRenderer& line, const Affine2D& m, const PaintLine* running) {
  const Affine2D& local = line.GetTransform()->GetLocalToWorld();
  auto world = [&](const Vector3& p) { return line.useWorldSpace ? Vector2(p) : local.MultiplyPoint(p); };
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto add = [&](Vector2 w) {
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  };
  for (const Vector3& p : line.GetPositions()) add(world(p));
  if (running) add(world(running->targetPoint));
  // The box is still inside out only when no point was added, that is, for a line without
  // positions.
  if (x0 > x1) return Rect();
  float width = std::max({line.startWidth, line.endWidth, 0.0f});
  for (const Vector2& k : line.widthCurve) width = std::max(width, k.y);
  const float pad = 1.5f * width * std::fabs(line.widthMultiplier);
  return ToPixels(Rect::MinMax(x0 - pad, y0 - pad, x1 + pad, y1 + pad), m, StrokeBaker::BOUNDS_PAD_PIXELS);
}

bool Inside(const Rect& r, const Rect& area) {
  return r.x >= area.x && r.y >= area.y && r.xMax() <= area.xMax() && r.yMax() <= area.yMax();
}

class Hasher {
public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) _h = (_h ^ p[i]) * 1099511628211ull;
  }
  // Hashes raw bytes, so it suits flat types without padding. A pointer counts by its address, not
  // by what it points to.
  template <class T>
  void Add(const T& v) {
    Add(&v, sizeof(T));
  }
  uint64_t Value() const { return _h; }

private:
  uint64_t _h = 1469598103934665603ull;
};

// Everything that changes how a line looks.
uint64_t HashLine(const LineRenderer& line) {
  // Sorting layer and order are left out: when they change the lines' order, Refresh sees it by
  // comparing sequences. A new property that alters a line's look must be added here, or the
  // picture would keep the old look.
  Hasher h;
  const auto& pos = line.GetPositions();
  h.Add(pos.size());
  if (!pos.empty()) h.Add(pos.data(), pos.size() * sizeof(Vector3));
  if (!line.widthCurve.empty()) h.Add(line.widthCurve.data(), line.widthCurve.size() * sizeof(Vector2));
  h.Add(line.startWidth);
  h.Add(line.endWidth);
  h.Add(line.widthMultiplier);
  h.Add(line.startColor);
  h.Add(line.endColor);
  h.Add(line.numCapVertices);
  h.Add(line.textureMode);
  h.Add(line.loop);
  h.Add(line.useWorldSpace);
  h.Add(line.texture.get());
  // The transform counts only for lines with local points; moving the object of a world-space line
  // does not force a redraw.
  if (!line.useWorldSpace) h.Add(line.GetTransform()->GetLocalToWorld());
  return h.Value();
}

// The root counts as being under itself.
bool Under(const engine::Transform* t, const engine::Transform* root) {
  for (; t; t = t->GetParent())
    if (t == root) return true;
  return false;
}

}  // namespace

bool StrokeBaker::IsBaked(const LineRenderer* line) const {
  for (const Entry& e : _plan)
    if (e.line.Get() == line) return true;
  return false;
}

void StrokeBaker::LateUpdate() { Plan(); }

void StrokeBaker::OnDisable() {
  ReleaseLines();
  FreePicture();
}

void StrokeBaker::OnDestroy() {
  ReleaseLines();
  FreePicture();
}

// Clears the flags before forgetting the lines, or they would stay marked with nothing left to
// draw them. The picture and its record stay, so the next plan can carry on from them.
void StrokeBaker::ReleaseLines() {
  for (Entry& e : _plan)
    if (LineRenderer* l = e.line.Get()) l->cached = false;
  _plan.clear();
  _planRect = Rect();
}

void StrokeBaker::FreePicture() {
  _drawn.clear();
  _drawnWith = nullptr;
  _target.reset();
  _picture.reset();
}

// Finds the screen pixels the picture covers: the page's box grown by the margin and cut to the
// visible view, or the whole view when no page is set.
Rect StrokeBaker::ComputeArea(const Camera& cam) const {
  Rect view = cam.GetPixelRect();
  view = Rect::Intersect(view, Rect(0, 0, static_cast<float>(engine::Display::GetWidth()),
                                    static_cast<float>(engine::Display::GetHeight())));
  Rect area = view;
  if (const engine::RectTransform* rt = page.Get()) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const Canvas* canvas = rt->GetGameObject()->GetComponentInParent<Canvas>();
    const Camera* eventCamera = canvas ? canvas->GetRootCanvas()->GetEventCamera() : nullptr;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
      const Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(eventCamera, c);
      x0 = std::min(x0, s.x);
      y0 = std::min(y0, s.y);
      x1 = std::max(x1, s.x);
      y1 = std::max(y1, s.y);
    }
    const Affine2D m = cam.GetWorldToScreenMatrix();
    // The length of one mapped world unit is the scale in pixels, whatever the rotation. At 100
    // pixels a unit, a margin of 0.5 adds 50 pixels on each side.
    const float grow = margin * (m.MultiplyPoint(Vector2{1, 0}) - m.MultiplyPoint(Vector2{0, 0})).Magnitude();
    area = Rect::Intersect(Rect::MinMax(x0 - grow, y0 - grow, x1 + grow, y1 + grow), view);
  }
  // Whole pixels, so lines land on the picture's pixels exactly as on the screen's.
  const float x0 = std::ceil(area.x), y0 = std::ceil(area.y);
  // The start rounds up and the end rounds down, so 10.3 to 200.7 becomes 11 to 200 and the area
  // never passes the view's edge.
  const float x1 = std::floor(area.xMax()), y1 = std::floor(area.yMax());
  if (x1 - x0 < 1 || y1 - y0 < 1) return Rect();
  return Rect::MinMax(x0, y0, x1, y1);
}

// Builds the new plan from scratch beside the old one and swaps it in at the end. Without a usable
// camera, stroke root or area the new plan stays empty, which releases the old lines and frees the
// picture.
void StrokeBaker::Plan() {
  Camera* cam = camera.Get();
  const engine::Transform* root = strokes.Get();
  std::vector<Entry> next;
  Affine2D m;
  Rect area;
  Rect screen;
  // A camera that draws into a texture of its own gets no picture.
  if (cam && root && Live(cam) && !cam->targetTexture) {
    m = cam->GetWorldToScreenMatrix();
    area = ComputeArea(*cam);
    screen = Rect::Intersect(cam->GetPixelRect(), Rect(0, 0, static_cast<float>(engine::Display::GetWidth()),
                                                       static_cast<float>(engine::Display::GetHeight())));
  }
  if (area.width >= 1 && area.height >= 1) {
    const float pixelsPerUnit = (m.MultiplyPoint(Vector2{1, 0}) - m.MultiplyPoint(Vector2{0, 0})).Magnitude();
    const int myLayer = gameObject().GetLayer();
    // The camera's items in draw order, this one left out.
    std::vector<Item> items;
    for (Renderable* ren : Renderable::GetAll()) {
      if (ren == this || !Live(ren) || !cam->SeesLayer(ren->GetGameObject()->GetLayer())) continue;
      items.push_back({{ren->GetSortingLayerIndex(), ren->sortingOrder, ren->GetTransform()->GetPosition().z,
                        ren->GetSequence()},
                       ren});
    }
    std::vector<Canvas*> canvases;
    Canvas::GetRootCanvases(canvases);
    for (Canvas* c : canvases) {
      // Canvases that this camera does not draw are ignored; they do not sit between its lines.
      const Canvas::RenderMode mode = c->GetEffectiveRenderMode();
      const bool seen =
          (mode == Canvas::RenderMode::ScreenSpaceCamera && c->worldCamera.Get() == cam) ||
          (mode == Canvas::RenderMode::WorldSpace && cam->SeesLayer(c->GetGameObject()->GetLayer()));
      if (!seen) continue;
      // The top bit puts a canvas after the renderers that share its layer, order and depth. It
      // carries no renderable, so its extent counts as unknown and it blocks baking above it.
      items.push_back({{c->GetSortingLayerIndex(), c->sortingOrder, c->GetTransform()->GetPosition().z,
                        c->GetSequence() | (1ull << 63)},
                       nullptr});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return Before(a.key, b.key); });

    // A finished line under the strokes, inside the picture; rect gets what it may cover.
    auto candidate = [&](Renderable* ren, Rect& rect) {
      // Starting from the worst case means that each early return without a better box, such as
      // the one for a stroke still being drawn, blocks what comes after it.
      rect = EVERYWHERE;
      auto* line = dynamic_cast<LineRenderer*>(ren);
      if (!line) {
        Rect world;
        if (ren && ren->GetWorldBounds(world)) rect = ToPixels(world, m, BOUNDS_PAD_PIXELS);
        return false;
      }
      engine::GameObject* go = line->GetGameObject();
      if (!Under(line->GetTransform(), root)) {
        Rect world;
        if (line->GetWorldBounds(world)) rect = LinePixels(*line, m, nullptr);
        return false;
      }
      const Line* live = go->GetComponent<Line>();
      if (live && !live->IsDestroying()) return false;  // still under the finger: may grow anywhere
      PaintLine* drip = go->GetComponent<PaintLine>();
      // The distance left is judged in screen pixels: 0.002 units at 100 pixels a unit is 0.2
      // pixels. A drip with further to go stays live, with its target included in its box.
      if (drip && drip->isLerping && drip->RemainingDistance() * pixelsPerUnit >= SETTLE_PIXELS) {
        rect = LinePixels(*line, m, drip);
        return false;
      }
      // Snapping the drip to its end keeps its hash from changing every frame, which would redraw
      // the picture each time. Doing it again on later plans sets the same values.
      if (drip && drip->isLerping) drip->Settle();
      rect = LinePixels(*line, m, nullptr);
      // What lies off the screen is never seen: a stroke along a page edge near the screen's edge
      // still joins the picture.
      return go->GetLayer() == myLayer && line->GetSequence() > GetSequence() &&
             Inside(Rect::Intersect(rect, screen), area);
    };

    size_t first = items.size();
    Rect rect;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].renderable && candidate(items[i].renderable, rect)) {
        first = i;
        break;
      }
    }
    if (first < items.size()) {
      // The picture takes the first baked line's layer, order and depth but keeps its own
      // sequence. Candidates must have a later sequence, so even that first line sorts after this
      // place and is visited below.
      const Key place{items[first].key.layer, items[first].key.order, items[first].key.z, GetSequence()};
      // What draws live after the picture must not overlap any line baked above it.
      std::vector<Rect> liveAfter;
      bool blocked = false;
      // Baked lines all draw at the picture's place, earlier than their own, so one may join only
      // if nothing left live before it overlaps it. Say A is baked, sticker S stays live, and B
      // crosses S: B stays live and its box is added, so C across B stays live too, while D, clear
      // of both, joins A.
      for (const Item& it : items) {
        if (!Before(place, it.key)) continue;
        rect = EVERYWHERE;
        const bool bakeable = it.renderable && candidate(it.renderable, rect);
        const bool clear = !blocked && std::none_of(liveAfter.begin(), liveAfter.end(),
                                                    [&](const Rect& r) { return r.Overlaps(rect); });
        if (bakeable && clear) {
          auto* line = static_cast<LineRenderer*>(it.renderable);
          next.push_back({line, line->GetSequence(), HashLine(*line)});
        } else if (rect.width >= 1e29f) {
          blocked = true;
        } else {
          liveAfter.push_back(rect);
        }
      }
      sortingLayerName = items[first].renderable->sortingLayerName;
      sortingOrder = items[first].key.order;
      Vector3 p = GetTransform()->GetPosition();
      if (p.z != items[first].key.z) GetTransform()->SetPosition({p.x, p.y, items[first].key.z});
    }
  }

  // The old flags go first: a line in both plans would otherwise lose the mark it has just been
  // given.
  for (Entry& e : _plan)
    if (LineRenderer* l = e.line.Get()) l->cached = false;
  for (Entry& e : next) e.line->cached = true;
  _plan = std::move(next);
  _planMatrix = m;
  _planRect = _plan.empty() ? Rect() : area;
  _planWidth = engine::Display::GetWidth();
  _planHeight = engine::Display::GetHeight();
  if (_plan.empty()) FreePicture();
}

// Lines can be destroyed, disabled or altered between planning and drawing, so each one is checked
// and hashed again before the picture is used.
bool StrokeBaker::PlanStillHolds() const {
  for (const Entry& e : _plan) {
    const LineRenderer* l = e.line.Get();
    if (!l || !Live(l) || !l->cached || HashLine(*l) != e.hash) return false;
  }
  return true;
}

// Draws the plan's lines from index from onwards. Zero clears the target first; a higher value
// paints over what is already there. The renderer's target and clip are noted first and restored
// after reading the pixels back.
void StrokeBaker::DrawLines(engine::Renderer& r, const Camera& cam, size_t from) {
  engine::RenderTexture* previous = r.GetTarget();
  const bool clipped = r.HasClip();
  const Rect clip = r.GetClip();
  r.SetTarget(_target.get());
  if (from == 0) r.Clear(engine::Color::Clear());
  // The target is as big as the screen and drawn through the camera's own map: any shift would
  // round some edge pixels differently from live drawing.
  for (size_t i = from; i < _plan.size(); ++i)
    if (LineRenderer* l = _plan[i].line.Get()) l->RenderNow(r, _planMatrix, cam);
  engine::PixelBuffer pixels = r.ReadPixels(_planRect);
  r.SetTarget(previous);
  if (clipped) r.PushClip(clip);
  // The target holds colour already multiplied by alpha; the picture is drawn as plain RGBA.
  uint8_t* p = pixels.rgba.data();
  // Divides the alpha back out, rounding to nearest: a channel of 64 at alpha 128 becomes (64 *
  // 255 + 64) / 128 = 128. Alpha 0 is skipped, as it would divide by zero, and 255 needs no
  // change.
  for (size_t i = 0, n = pixels.rgba.size(); i < n; i += 4) {
    const uint32_t a = p[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t k = 0; k < 3; ++k)
      p[i + k] = static_cast<uint8_t>(std::min<uint32_t>(255, (p[i + k] * 255u + a / 2) / a));
  }
  // A picture of the right size is refilled in place; only a change of size makes a new texture.
  if (_picture && _picture->GetWidth() == pixels.width && _picture->GetHeight() == pixels.height) {
    _picture->SetPixels(pixels.rgba.data());
  } else {
    _picture = engine::Texture::FromPixels(pixels.width, pixels.height, pixels.rgba.data(), "StrokeBake");
    if (_picture) _picture->SetFilterMode(engine::Texture::FilterMode::Point);
  }
}

// Brings the picture up to date with the least drawing. With A and B drawn, a plan of A, B, C
// draws only C; a plan of A alone or A, C, B redraws everything, since a line cannot be taken out
// of the pixels or slipped under another. Returns false when the target or picture cannot be made.
bool StrokeBaker::Refresh(engine::Renderer& r, const Camera& cam) {
  const int w = _planWidth, h = _planHeight;
  const bool sameFrame = _target && _picture && _drawnWith == &r && _target->GetWidth() == w &&
                         _target->GetHeight() == h && SameMatrix(_drawnMatrix, _planMatrix) &&
                         SameRect(_drawnRect, _planRect);
  size_t keep = 0;
  bool prefix = sameFrame && _drawn.size() <= _plan.size();
  for (size_t i = 0; prefix && i < _drawn.size(); ++i)
    prefix = _drawn[i].sequence == _plan[i].sequence && _drawn[i].hash == _plan[i].hash;
  if (prefix) keep = _drawn.size();
  if (prefix && keep == _plan.size()) return true;
  if (!prefix) {
    if (!_target || _target->GetWidth() != w || _target->GetHeight() != h) {
      _target = engine::RenderTexture::Create(w, h);
      if (!_target) return false;
    }
    ++_rebuilds;
  } else {
    ++_appends;
  }
  DrawLines(r, cam, keep);
  if (!_picture) return false;
  // Recorded only once the picture exists. After a failure there is no picture, so the next call
  // cannot append and starts from a cleared target.
  _drawn = _plan;
  _drawnMatrix = _planMatrix;
  _drawnRect = _planRect;
  _drawnWith = &r;
  return true;
}

void StrokeBaker::Render(engine::Renderer& r, const Affine2D& worldToTarget, const Camera& cam) {
  if (_plan.empty()) return;
  if (!PlanStillHolds()) {
    // Something changed since the plan: everything draws itself this frame, the plan follows next.
    ReleaseLines();
    return;
  }
  // The picture fits only the planned camera drawing straight to the screen, with the same map and
  // size. If Refresh fails, control also falls through to drawing the lines singly below.
  const bool mine = &cam == camera.Get() && !r.GetTarget() && SameMatrix(worldToTarget, _planMatrix) &&
                    r.GetWidth() == _planWidth && r.GetHeight() == _planHeight;
  if (mine && Refresh(r, cam)) {
    // Source and destination have the same size and the map is the identity, so each picture pixel
    // lands on one screen pixel.
    r.DrawTexture(*_picture, Rect(0, 0, _planRect.width, _planRect.height), _planRect, Affine2D::Identity(),
                  engine::Color::White());
    return;
  }
  // Another camera (a capture, say): the baked lines draw here, in their order.
  for (const Entry& e : _plan)
    if (LineRenderer* l = e.line.Get()) l->RenderNow(r, worldToTarget, cam);
}

}  // namespace Merrowind::ArtGames
