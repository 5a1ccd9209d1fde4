/*
 * Finds the parts of the screen to redraw by comparing this frame's commands with the hashes and
 * bounds kept from the last one. A frame goes Begin, filling of the command lists, ComputeDirty,
 * drawing, Commit. Commit replaces the kept list, so it has to come after ComputeDirty.
 */
#include "engine/render/detail/RetainedFrame.h"

#include <algorithm>

namespace engine::detail {

namespace {

constexpr size_t MAX_RECTS = 16;
constexpr double WHOLE_SCREEN_SHARE = 0.7;  // past this share of the screen one rect is cheaper

bool Empty(const IRect& r) { return r.w <= 0 || r.h <= 0; }

// Edges are half-open: a rect ending at x = 10 does not overlap one starting there.
bool Overlaps(const IRect& a, const IRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const IRect& outer, const IRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

IRect Union(const IRect& a, const IRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Same(const IRect& a, const IRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Joins overlapping rects until none overlap (each pixel must be redrawn exactly once).
void Merge(std::vector<IRect>& rects) {
  bool joined = true;
  while (joined) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (!Overlaps(rects[i], rects[j])) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        // The search restarts from the front, since the larger union may now reach rects already
        // passed.
        joined = true;
        break;
      }
    }
  }
  // Too many pieces collapse into their common bounding box, which is still disjoint as it is
  // alone.
  if (rects.size() > MAX_RECTS) {
    IRect all = rects.front();
    for (const IRect& r : rects) all = Union(all, r);
    rects.assign(1, all);
  }
}

}  // namespace

uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

void RetainedFrame::Begin() {
  commands.clear();
  vertices.clear();
  indices.clear();
}

void RetainedFrame::ComputeDirty(const SDL_Surface* surface, std::vector<IRect>& out) const {
  out.clear();
  const IRect whole{0, 0, surface->w, surface->h};
  // With another surface or pixel buffer, what the last frame drew cannot be built upon.
  if (!_previousValid || surface != _surface || surface->pixels != _pixels || surface->w != _w ||
      surface->h != _h) {
    out.push_back(whole);
    return;
  }
  const size_t n = commands.size(), m = _previous.size();
  auto same = [&](size_t i, size_t j) {
    return commands[i].hash == _previous[j].hash && Same(commands[i].bounds, _previous[j].bounds);
  };
  // Only the run between the common start and the common end changed.
  size_t p = 0;
  while (p < n && p < m && same(p, p)) ++p;
  // Limited to what the prefix left over, so no command counts twice. For A B C D becoming A X C
  // D, p is 1 and s is 2, leaving just B and X.
  size_t s = 0;
  while (s < n - p && s < m - p && same(n - 1 - s, m - 1 - s)) ++s;
  for (size_t i = p; i < n - s; ++i)
    if (!Empty(commands[i].bounds)) out.push_back(commands[i].bounds);
  // The old places count too: what a removed or moved command covered must be repainted.
  for (size_t j = p; j < m - s; ++j)
    if (!Empty(_previous[j].bounds)) out.push_back(_previous[j].bounds);
  Merge(out);
  // A draw that must be drawn whole widens every rect it touches.
  for (bool grown = true; grown;) {
    grown = false;
    for (const DrawCommand& c : commands) {
      if (!c.NeedsWhole() || Empty(c.bounds)) continue;
      for (IRect& r : out) {
        // A widened rect can touch further such draws or other rects, so the loop repeats until
        // nothing grows.
        if (Overlaps(r, c.bounds) && !Contains(r, c.bounds)) {
          r = Union(r, c.bounds);
          grown = true;
        }
      }
    }
    if (grown) Merge(out);
  }
  double area = 0;
  for (const IRect& r : out) area += static_cast<double>(r.w) * r.h;
  if (area > WHOLE_SCREEN_SHARE * whole.w * whole.h) out.assign(1, whole);
}

void RetainedFrame::Commit(const SDL_Surface* surface) {
  _previous.clear();
  _previous.reserve(commands.size());
  // Hash and bounds suffice for the comparison, so image pointers and vertices need not outlive
  // the frame.
  for (const DrawCommand& c : commands) _previous.push_back({c.hash, c.bounds});
  _previousValid = true;
  _surface = surface;
  _pixels = surface->pixels;
  _w = surface->w;
  _h = surface->h;
}

}  // namespace engine::detail
