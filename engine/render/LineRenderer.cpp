/*
 * Turns a list of points into triangles and hands them to the Renderer. RenderNow calls Build,
 * which merges points that fall too close together on the target, measures the running length, and
 * emits one quad per segment (or per texture tile) and then the round caps. Widths, colours and
 * texture positions all come from the fraction of the length reached so far. The vertex, index and
 * point vectors are scratch space refilled by each Build, so they are valid only for the target
 * transform last passed in.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// A quarter turn counterclockwise with y up, so the result points left of the direction of travel:
// (1, 0) gives (0, 1).
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }
}  // namespace

void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(0, count))); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= GetPositionCount()) return {};
  return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= GetPositionCount()) return;
  _positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  _positions.assign(positions.begin(), positions.end());
}

// Positions before the first key or after the last take that key's width. Between keys the search
// stops at the first key at or beyond t, so keys have to be sorted by x. With keys (0, 1), (0.5,
// 3), (1, 1), t = 0.25 lies halfway between the first two and gives 2, before the multiplier.
float LineRenderer::GetWidthAt(float t) const {
  t = Mathf::Clamp01(t);
  float w;
  if (widthCurve.empty()) {
    w = Mathf::LerpUnclamped(startWidth, endWidth, t);
  } else if (t <= widthCurve.front().x) {
    w = widthCurve.front().y;
  } else if (t >= widthCurve.back().x) {
    w = widthCurve.back().y;
  } else {
    w = widthCurve.back().y;
    for (size_t i = 1; i < widthCurve.size(); ++i) {
      if (t <= widthCurve[i].x) {
        const Vector2 a = widthCurve[i - 1], b = widthCurve[i];
        w = b.x > a.x ? Mathf::LerpUnclamped(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
        break;
      }
    }
  }
  return w * widthMultiplier;
}

bool LineRenderer::GetWorldBounds(Rect& bounds) const {
  if (_positions.empty()) return false;
  const Affine2D& m = GetTransform()->GetLocalToWorld();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& p : _positions) {
    Vector2 w = useWorldSpace ? Vector2(p) : m.MultiplyPoint(p);
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  // Pads by the largest full width, twice the half width a straight stretch needs. The multiplier
  // counts by its size, since a negative one still draws a line that wide.
  float pad = std::max({startWidth, endWidth, 0.0f}) * std::fabs(widthMultiplier);
  for (const Vector2& k : widthCurve) pad = std::max(pad, k.y * std::fabs(widthMultiplier));
  bounds = Rect::MinMax(x0 - pad, y0 - pad, x1 + pad, y1 + pad);
  return true;
}

void LineRenderer::Build(const Affine2D& toTarget) {
  _vertices.clear();
  _indices.clear();
  _points.clear();
  const Affine2D& m = GetTransform()->GetLocalToWorld();
  // Points less than a target pixel apart are merged: the rasteriser drops pixels between
  // sliver quads. The last point always stays where it is, and two distinct points stay two.
  Vector2 lastKept;
  // Points are kept in world units, but their spacing is judged in target pixels, so zooming out
  // merges more of them. For x pixels 0, 10, 10.5 the last point replaces the second, leaving 0
  // and 10.5; for 0, 0.5 both stay. The 1e-12 test keeps out a last point equal to the one before,
  // which would make a segment without direction.
  for (size_t i = 0; i < _positions.size(); ++i) {
    const Vector3& p = _positions[i];
    Vector2 w = useWorldSpace ? Vector2(p) : m.MultiplyPoint(p);
    Vector2 px = toTarget.MultiplyPoint(w);
    if (_points.empty()) {
      _points.push_back(w);
      lastKept = px;
    } else if ((px - lastKept).SqrMagnitude() >= MIN_SEGMENT_PIXELS * MIN_SEGMENT_PIXELS) {
      _points.push_back(w);
      lastKept = px;
    } else if (i + 1 == _positions.size() && (w - _points.back()).SqrMagnitude() > 1e-12f) {
      if (_points.size() >= 2)
        _points.back() = w;
      else
        _points.push_back(w);
    }
  }
  // Repeating the first point makes the closing segment an ordinary one. Three points become four,
  // which is why closed below tests n > 3.
  if (loop && _points.size() > 2) _points.push_back(_points.front());
  const size_t n = _points.size();
  if (n < 2) return;
  _lengths.assign(n, 0.0f);
  for (size_t i = 1; i < n; ++i)
    _lengths[i] = _lengths[i - 1] + Vector2::Distance(_points[i - 1], _points[i]);
  // The floor keeps the divisions by total defined for extremely short lines.
  const float total = std::max(_lengths.back(), 1e-6f);
  const bool closed = loop && n > 3;

  // Offsets of each point: a mitred normal, limited so sharp turns do not spike.
  auto offsetAt = [&](size_t i) {
    Vector2 in = i > 0 ? (_points[i] - _points[i - 1]).Normalized() : Vector2{};
    Vector2 out = i + 1 < n ? (_points[i + 1] - _points[i]).Normalized() : Vector2{};
    if (closed && (i == 0 || i == n - 1)) {
      in = (_points[n - 1] - _points[n - 2]).Normalized();
      out = (_points[1] - _points[0]).Normalized();
    }
    if (i == 0 && !closed) in = out;
    if (i == n - 1 && !closed) out = in;
    // The offset runs along the normal of the averaged direction. At a full reversal the two
    // directions cancel out, so the outgoing one is used instead.
    Vector2 tangent = (in + out).Normalized();
    if (tangent.SqrMagnitude() < 1e-6f) tangent = out;
    Vector2 normal = Perp(tangent);
    // Cosine of half the turn angle. Dividing by it lengthens the offset so both segments keep
    // their width at the corner: a 90 degree turn gives 1 / 0.707, about 1.41. The 0.35 floor caps
    // the factor at about 2.86.
    float cosHalf = Vector2::Dot(normal, Perp(out));
    float miter = 1.0f / std::max(std::fabs(cosHalf), 0.35f);
    float half = GetWidthAt(_lengths[i] / total) * 0.5f;
    return normal * (half * miter);
  };

  float tileLength = 1.0f;
  if (textureMode == LineTextureMode::Tile && texture) {
    float avgWidth = std::max(0.5f * (GetWidthAt(0) + GetWidthAt(1)), 1e-4f);
    tileLength = avgWidth * static_cast<float>(texture->GetWidth()) / std::max(1, texture->GetHeight());
  }
  const bool tiled = textureMode == LineTextureMode::Tile && texture;

  // The +offset side gets v = 1 and the other v = 0. Each quad is two consecutive triangles, which
  // the reordering in RenderNow relies on.
  auto emitQuad = [&](Vector2 a, Vector2 aOff, Color ca, float ua, Vector2 b, Vector2 bOff, Color cb,
                      float ub) {
    int base = static_cast<int>(_vertices.size());
    _vertices.push_back({toTarget.MultiplyPoint(a + aOff), ca, {ua, 1}});
    _vertices.push_back({toTarget.MultiplyPoint(a - aOff), ca, {ua, 0}});
    _vertices.push_back({toTarget.MultiplyPoint(b - bOff), cb, {ub, 0}});
    _vertices.push_back({toTarget.MultiplyPoint(b + bOff), cb, {ub, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + k);
  };

  // Each offset is computed once and used by both quads that meet at the point, so their edges
  // coincide.
  Vector2 prevOff = offsetAt(0);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vector2 nextOff = offsetAt(i + 1);
    float t0 = _lengths[i] / total, t1 = _lengths[i + 1] / total;
    Color c0 = Color::LerpUnclamped(startColor, endColor, t0),
          c1 = Color::LerpUnclamped(startColor, endColor, t1);
    if (!tiled) {
      emitQuad(_points[i], prevOff, c0, t0, _points[i + 1], nextOff, c1, t1);
    } else {
      // SDL cannot wrap texture coordinates, so each tile gets quads of its own.
      float u0 = _lengths[i] / tileLength, u1 = _lengths[i + 1] / tileLength;
      float start = u0;
      // Cuts the segment at whole tile numbers. From u 1.3 to 3.5 the pieces are 1.3-2, 2-3 and
      // 3-3.5, drawn with u 0.3-1, 0-1 and 0-0.5. The small epsilon stops a start that rounding
      // left just below a whole number from producing a sliver.
      while (start < u1 - 1e-5f) {
        float tileIndex = std::floor(start + 1e-5f);
        float end = std::min(u1, tileIndex + 1.0f);
        float fa = (start - u0) / (u1 - u0), fb = (end - u0) / (u1 - u0);
        Vector2 pa = Vector2::LerpUnclamped(_points[i], _points[i + 1], fa);
        Vector2 pb = Vector2::LerpUnclamped(_points[i], _points[i + 1], fb);
        Vector2 oa = Vector2::LerpUnclamped(prevOff, nextOff, fa),
                ob = Vector2::LerpUnclamped(prevOff, nextOff, fb);
        emitQuad(pa, oa, Color::LerpUnclamped(c0, c1, fa), start - tileIndex, pb, ob,
                 Color::LerpUnclamped(c0, c1, fb), end - tileIndex);
        start = end;
      }
    }
    prevOff = nextOff;
  }

  if (numCapVertices > 0 && !closed) {
    // Each cap starts a little inside its segment: the rasteriser may drop the pixels of an edge
    // shared by the last quad and the cap's fan, which shows as a dotted seam across the stroke.
    const float pixelsPerUnit = (toTarget.MultiplyPoint({1, 0}) - toTarget.MultiplyPoint({0, 0})).Magnitude();
    const float overlap = pixelsPerUnit > 1e-6f ? CAP_OVERLAP_PIXELS / pixelsPerUnit : 0.0f;
    // A fan of triangles over a half circle, from the +offset side round to the other. back points
    // away from the line, so subtracting it moves the centre inwards. With numCapVertices = 2
    // there are 3 steps and rim points at 0, 60, 120 and 180 degrees.
    auto cap = [&](Vector2 centre, Vector2 off, Vector2 back, Color c, float u) {
      float radius = off.Magnitude();
      if (radius < 1e-6f) return;
      centre = centre - back * overlap;
      Vector2 side = off / radius;
      int base = static_cast<int>(_vertices.size());
      _vertices.push_back({toTarget.MultiplyPoint(centre), c, {u, 0.5f}});
      const int steps = numCapVertices + 1;
      for (int k = 0; k <= steps; ++k) {
        float a = Mathf::PI * static_cast<float>(k) / static_cast<float>(steps);
        Vector2 dir = side * std::cos(a) + back * std::sin(a);
        _vertices.push_back(
            {toTarget.MultiplyPoint(centre + dir * radius), c, {u, 0.5f + 0.5f * std::cos(a)}});
      }
      for (int k = 0; k < steps; ++k) {
        _indices.push_back(base);
        _indices.push_back(base + 1 + k);
        _indices.push_back(base + 2 + k);
      }
    };
    Vector2 startDir = (_points[1] - _points[0]).Normalized();
    Vector2 endDir = (_points[n - 1] - _points[n - 2]).Normalized();
    cap(_points[0], offsetAt(0), -startDir, startColor, 0.0f);
    cap(_points[n - 1], offsetAt(n - 1), endDir, endColor, tiled ? 0.0f : 1.0f);
  }
}

void LineRenderer::Render(Renderer& renderer, const Affine2D& worldToTarget, const Camera& camera) {
  if (!cached) RenderNow(renderer, worldToTarget, camera);
}

void LineRenderer::RenderNow(Renderer& renderer, const Affine2D& worldToTarget, const Camera&) {
  Build(worldToTarget);
  if (_indices.empty()) return;
  // SDL's software renderer draws two consecutive triangles that make an axis-aligned rectangle
  // as a blit, whose rounding differs from its triangles': where a stroke mixes both, one-pixel
  // gaps show. Every other triangle first, then the rest, keeps each quad's two halves apart.
  // A line straight along an axis is all rectangles and keeps its order (and the blits' sampling).
  bool sameX = true, sameY = true;
  for (const Vector2& p : _points) {
    sameX = sameX && std::fabs(p.x - _points.front().x) <= 1e-6f;
    sameY = sameY && std::fabs(p.y - _points.front().y) <= 1e-6f;
  }
  if (sameX || sameY) {
    renderer.DrawGeometry(texture.get(), _vertices, _indices);
    return;
  }
  const size_t triangles = _indices.size() / 3;
  _order.clear();
  // With six triangles the order becomes 0, 2, 4, 1, 3, 5.
  for (size_t pass = 0; pass < 2; ++pass)
    for (size_t t = pass; t < triangles; t += 2)
      _order.insert(_order.end(), _indices.begin() + static_cast<long>(3 * t),
                    _indices.begin() + static_cast<long>(3 * t + 3));
  renderer.DrawGeometry(texture.get(), _vertices, _order);
}

}  // namespace engine
