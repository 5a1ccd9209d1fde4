/*
 * Draws a sprite into a rectangle and answers layout and hit questions about it. OnDraw picks the
 * geometry by type: quads for the simple, sliced, tiled and straight filled forms, and a triangle
 * fan from DrawRadial for the radial ones. GetDrawingRect supplies the rectangle to both drawing
 * and hit testing, so they agree on where the picture is. For alpha tests MapToSpritePixel goes
 * the other way, from a local point back to a sprite pixel. GetPixelsPerUnit links sprite pixels
 * to canvas units throughout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Where a ray from c at angle (radians) leaves r.
Vector2 RayToEdge(const Rect& r, Vector2 c, float angle) {
  // Takes the nearest crossing among the edges the ray heads towards. A direction part below 1e-6
  // counts as parallel to its edges, which avoids dividing by almost zero.
  float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  // With no crossing ahead the result is c itself.
  if (t > 1e29f || t < 0) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// Maps a distance along one axis of a 9-sliced rect back to sprite pixels.
float SliceToPixel(float p, float size, float lo, float hi, float pixLo, float pixHi, float pixSize) {
  // Borders wider than the rect shrink in proportion: 30 and 10 in a size of 20 become 15 and 5,
  // leaving no middle.
  if (lo + hi > size && lo + hi > 0) {
    float s = size / (lo + hi);
    lo *= s;
    hi *= s;
  }
  if (p < lo) return lo > 0 ? p / lo * pixLo : 0;
  if (p > size - hi) return hi > 0 ? pixSize - (size - p) / hi * pixHi : pixSize;
  float mid = size - lo - hi;
  // The middle is stretched between the borders. With size 200, borders of 20 drawn from 10 pixels
  // and a 50 pixel sprite, p = 100 is halfway, so 10 + 0.5 * 30 = 25.
  return pixLo + (mid > 0 ? (p - lo) / mid : 0) * (pixSize - pixLo - pixHi);
}

}  // namespace

float Image::GetPixelsPerUnit() const {
  const auto& s = GetActiveSprite();
  float spritePpu = s ? s->GetPixelsPerUnit() : 100.0f;
  Canvas* c = GetCanvas();
  float reference = c ? c->referencePixelsPerUnit : 100.0f;
  // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels cover 32
  // units. Without sprite and canvas the result is 1.
  return reference > 0 ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
  const auto& s = GetActiveSprite();
  RectTransform* rt = GetRectTransform();
  if (!s || !rt) return;
  float ppu = GetPixelsPerUnit();
  // Joins the anchors first, so that the size delta is the whole size and does not depend on the
  // parent.
  rt->SetAnchorMax(rt->GetAnchorMin());
  rt->SetSizeDelta({s->GetRect().width / ppu, s->GetRect().height / ppu});
}

Rect Image::GetDrawingRect() const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return {};
  Rect r = rt->GetRect();
  const auto& s = GetActiveSprite();
  if (!preserveAspect || !s || (type != Type::Simple && type != Type::Filled)) return r;
  float sw = s->GetRect().width, sh = s->GetRect().height;
  if (sw <= 0 || sh <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = sw / sh, rectRatio = r.width / r.height;
  Vector2 pivot = rt->GetPivot();
  // The side that is too long shrinks and the pivot splits the gap. A 200 by 100 sprite in a 100
  // by 100 rect gets height 50, and a pivot of 0.5 moves it up by 25.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::OnDraw(const UIDrawContext& ctx, const Affine2D& m, Color tint, bool) {
  Renderer& r = *ctx.renderer;
  const Sprite* s = GetActiveSprite().get();
  Rect rect = GetDrawingRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  if (!s) {
    r.FillQuad(rect, m, tint);
    return;
  }
  // The lower limit keeps a zero multiplier from dividing by zero.
  const float unitsPerPixel = 1.0f / std::max(1e-6f, GetPixelsPerUnit() * pixelsPerUnitMultiplier);
  _quads.clear();
  switch (type) {
    case Type::Simple:
      SpriteMesh::Simple(*s, rect, _quads);
      break;
    case Type::Sliced:
      SpriteMesh::Sliced(*s, rect, unitsPerPixel, fillCenter, _quads);
      break;
    case Type::Tiled:
      SpriteMesh::Tiled(*s, rect, unitsPerPixel, fillCenter, _quads);
      break;
    case Type::Filled: {
      float amount = Mathf::Clamp01(fillAmount);
      if (amount <= 0.0f) return;
      Rect src = s->GetRect(), dst = rect;
      if (fillMethod == FillMethod::Horizontal) {
        // Rect and sprite are cut by the same fraction, so the picture is uncovered and not
        // squeezed. The shift needs the full width and must come before the shrinking: 100 units
        // at 0.25 from the right start at 75 and are 25 wide.
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
          dst.x += dst.width * (1 - amount);
          src.x += src.width * (1 - amount);
        }
        dst.width *= amount;
        src.width *= amount;
      } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
          dst.y += dst.height * (1 - amount);
          src.y += src.height * (1 - amount);
        }
        dst.height *= amount;
        src.height *= amount;
      } else {
        // The fan is drawn by DrawRadial itself, so the shared DrawQuads call below must be
        // skipped.
        DrawRadial(r, s, rect, m, tint);
        return;
      }
      _quads.push_back({src, dst});
      break;
    }
  }
  r.DrawQuads(*s->GetTexture(), _quads, m, tint);
}

void Image::DrawRadial(Renderer& r, const Sprite* s, const Rect& rect, const Affine2D& m, Color tint) {
  constexpr float D = Mathf::Deg2Rad;
  float amount = Mathf::Clamp01(fillAmount);
  Vector2 c = rect.Center();
  float start = 0, span = 360;  // the clockwise start, degrees
  // Keeps the index within the four-entry tables for any int.
  const int o = fillOrigin & 3;
  switch (fillMethod) {
    case FillMethod::Radial360: {
      // Angles run counterclockwise from the positive x axis, so -90 points down, in the order of
      // Origin360.
      const float starts[4] = {-90, 0, 90, 180};
      start = starts[o];
      break;
    }
    case FillMethod::Radial180: {
      // The centre sits in the middle of one side. From the bottom, the clockwise sweep runs from
      // 180 (left) over the top to 0 (right).
      const Vector2 centres[4] = {{c.x, rect.y}, {rect.x, c.y}, {c.x, rect.yMax()}, {rect.xMax(), c.y}};
      const float starts[4] = {180, 90, 0, -90};
      c = centres[o];
      start = starts[o];
      span = 180;
      break;
    }
    default: {
      // A quarter turn about a corner: from the bottom left it goes from 90 (up) clockwise to 0
      // (right).
      const Vector2 centres[4] = {
          {rect.x, rect.y}, {rect.x, rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.y}};
      const float starts[4] = {90, 0, -90, 180};
      c = centres[o];
      start = starts[o];
      span = 90;
      break;
    }
  }
  float dir = fillClockwise ? -1.0f : 1.0f;
  // Going the other way starts at the opposite end of the span: 180 becomes 0 and the sweep climbs
  // back to 180. A full circle keeps its start.
  if (!fillClockwise && span < 360) start -= span;
  const float a0 = start * D, sweep = amount * span * D;
  // The fan: the centre, the start edge point, every corner inside the sweep, the end edge point.
  struct Stop {
    float along;
    Vector2 p;
  };
  // Six is the limit: two edge points and up to four corners.
  Stop stops[6];
  int n = 0;
  stops[n++] = {0, RayToEdge(rect, c, a0)};
  const Vector2 corners[4] = {rect.Min(), {rect.xMax(), rect.y}, rect.Max(), {rect.x, rect.yMax()}};
  for (const Vector2& k : corners) {
    Vector2 d = k - c;
    // A corner that is itself the centre has no direction.
    if (d.SqrMagnitude() < 1e-10f) continue;
    // The turn from the start to this corner in fill direction. fmod keeps the sign of its input,
    // so 4 pi is added first to make it positive. In a square filled clockwise from the bottom
    // left, the top right corner lies 45 degrees along: a fill of 0.4 (36 degrees) leaves it out,
    // 0.6 (54 degrees) includes it.
    float along = std::fmod((std::atan2(d.y, d.x) - a0) * dir + 4 * Mathf::PI, 2 * Mathf::PI);
    if (along > 1e-4f && along < sweep - 1e-4f) stops[n++] = {along, k};
  }
  stops[n++] = {sweep, RayToEdge(rect, c, a0 + dir * sweep)};
  // Corners were added in a fixed order, and the fan needs them in sweep order or its triangles
  // would overlap.
  for (int i = 1; i < n; ++i) {  // a handful of stops: insertion sort
    for (int j = i; j > 0 && stops[j].along < stops[j - 1].along; --j) std::swap(stops[j], stops[j - 1]);
  }
  const Rect& sr = s->GetRect();
  const float tw = static_cast<float>(s->GetTexture()->GetWidth()),
              th = static_cast<float>(s->GetTexture()->GetHeight());
  auto vertex = [&](Vector2 p) {
    // Texture coordinates come from the place in the full rect, so the picture stays still while
    // the fan opens.
    float u = (p.x - rect.x) / rect.width, v = (p.y - rect.y) / rect.height;
    return RenderVertex{m.MultiplyPoint(p), tint, {(sr.x + u * sr.width) / tw, (sr.y + v * sr.height) / th}};
  };
  _vertices.clear();
  _indices.clear();
  _vertices.push_back(vertex(c));
  for (int i = 0; i < n; ++i) _vertices.push_back(vertex(stops[i].p));
  // Vertex 0 is the centre and the stops follow from 1, so 4 stops make the triangles 0 1 2, 0 2 3
  // and 0 3 4.
  for (int i = 1; i < n; ++i) {
    _indices.push_back(0);
    _indices.push_back(i);
    _indices.push_back(i + 1);
  }
  r.DrawGeometry(s->GetTexture().get(), _vertices, _indices);
}

bool Image::MapToSpritePixel(Vector2 local, int& px, int& py) const {
  const Sprite* s = GetActiveSprite().get();
  Rect rect = GetDrawingRect();
  if (!s || rect.width <= 0 || rect.height <= 0 || !rect.Contains(local)) return false;
  const Rect& sr = s->GetRect();
  Vector2 p = local - rect.Min();
  float x = 0, y = 0;
  // Must stay the same scale as in OnDraw, or hits would drift away from the drawn borders and
  // tiles.
  const float upp = 1.0f / std::max(1e-6f, GetPixelsPerUnit() * pixelsPerUnitMultiplier);
  const SpriteBorder& b = s->GetBorder();
  if (type == Type::Sliced && !b.IsZero()) {
    x = SliceToPixel(p.x, rect.width, b.left * upp, b.right * upp, b.left, b.right, sr.width);
    y = SliceToPixel(p.y, rect.height, b.bottom * upp, b.top * upp, b.bottom, b.top, sr.height);
  } else if (type == Type::Tiled && b.IsZero()) {
    // Tiles repeat, so the remainder is the place within one: 40 units at 0.5 units per pixel are
    // 80 pixels, which is pixel 16 of a 64 pixel sprite.
    x = std::fmod(p.x / upp, sr.width);
    y = std::fmod(p.y / upp, sr.height);
  } else {
    x = p.x / rect.width * sr.width;
    y = p.y / rect.height * sr.height;
  }
  // A point on the far edge can map to 64 in a 64 pixel sprite, one past the last column, and is
  // pulled back to 63.
  px = std::clamp(static_cast<int>(x), 0, static_cast<int>(sr.width) - 1);
  py = std::clamp(static_cast<int>(y), 0, static_cast<int>(sr.height) - 1);
  return true;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (alphaHitTestMinimumThreshold <= 0.0f) return true;
  // Full alpha is exactly 1, so no pixel could pass a higher threshold.
  if (alphaHitTestMinimumThreshold > 1.0f) return false;
  const Sprite* s = GetActiveSprite().get();
  // Without a sprite the rect is drawn as a flat fill, so there is no alpha to test.
  if (!s) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, eventCamera,
                                                                local)) {
    return false;
  }
  int px = 0, py = 0;
  // Also turns away points in the empty bands that preserveAspect leaves inside the rect.
  if (!MapToSpritePixel(local, px, py)) return false;
  // At a threshold of 0.5 an alpha of 128 passes (0.502) and 127 does not (0.498).
  return s->GetAlphaAt(px, py) / 255.0f >= alphaHitTestMinimumThreshold;
}

float Image::GetMinWidth() const { return 0.0f; }
float Image::GetMinHeight() const { return 0.0f; }

float Image::GetPreferredWidth() const {
  const auto& s = GetActiveSprite();
  if (!s) return 0.0f;
  // These types stretch or repeat their middle, so only the borders ask for room: 10 pixels on
  // both sides at 2 pixels per unit prefer 10 units.
  if (type == Type::Sliced || type == Type::Tiled)
    return (s->GetBorder().left + s->GetBorder().right) / GetPixelsPerUnit();
  return s->GetRect().width / GetPixelsPerUnit();
}

float Image::GetPreferredHeight() const {
  const auto& s = GetActiveSprite();
  if (!s) return 0.0f;
  if (type == Type::Sliced || type == Type::Tiled)
    return (s->GetBorder().bottom + s->GetBorder().top) / GetPixelsPerUnit();
  return s->GetRect().height / GetPixelsPerUnit();
}

}  // namespace engine
