/*
 * Turns a sprite and a target rect into pairs of source and target quads, appended to the caller's
 * list without clearing it. With borders, both rects are cut by four vertical and four horizontal
 * lines and the nine matching cells are paired up; tiled drawing then repeats the edge and centre
 * cells where sliced drawing stretches them. A sprite without borders skips the cutting.
 */
#include "engine/render/SpriteMesh.h"

#include <cmath>

namespace engine {

namespace {

// Drops empty and inverted pieces. A left border of 0 gives cells of zero width, so callers can
// loop over all nine cells without checking.
void Push(std::vector<TexQuad>& out, const Rect& src, const Rect& dst) {
  if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
  out.push_back({src, dst});
}

// Repeats src over dst from dst's bottom-left corner, tiles of tileW x tileH; the last row and
// column show the bottom-left part of the tile.
void TileRegion(const Rect& src, const Rect& dst, float tileW, float tileH, int budget,
                std::vector<TexQuad>& out) {
  if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
  if (tileW <= 1e-6f || tileH <= 1e-6f) return;
  // Counted in double, before any quad is made. A 100 x 100 area with 1 x 1 tiles needs 10000;
  // with a budget of 4096 the tiles grow by sqrt(10000 / 4096) = 1.5625, which gives 64 x 64 =
  // 4096.
  double count = std::ceil(dst.width / tileW) * std::ceil(dst.height / tileH);
  if (count > budget) {
    float grow = static_cast<float>(std::sqrt(count / budget));
    tileW *= grow;
    tileH *= grow;
  }
  // The small tolerance stops rounding in the repeated additions from adding a sliver of a row at
  // the end.
  for (float y = dst.y; y < dst.yMax() - 1e-4f; y += tileH) {
    float h = std::min(tileH, dst.yMax() - y);
    for (float x = dst.x; x < dst.xMax() - 1e-4f; x += tileW) {
      float w = std::min(tileW, dst.xMax() - x);
      // A cut tile takes the same share of the source: 0.5 units left of a 2 unit tile shows its
      // first quarter.
      Push(out, Rect(src.x, src.y, src.width * (w / tileW), src.height * (h / tileH)), Rect(x, y, w, h));
    }
  }
}

struct Slices {
  float dx[4], dy[4], sx[4], sy[4];
};

Slices MakeSlices(const Sprite& sprite, const Rect& dst, float u) {
  const Rect& r = sprite.GetRect();
  const SpriteBorder& b = sprite.GetBorder();
  float l = b.left * u, rt = b.right * u, bt = b.bottom * u, tp = b.top * u;
  // Borders that don't fit shrink together, each axis by itself: 6 + 6 over a width of 8 becomes 4
  // + 4, and the centre gets no width. The source lines below stay put, so the whole border art is
  // squeezed, not cropped.
  if (l + rt > dst.width && l + rt > 0) {
    float s = dst.width / (l + rt);
    l *= s;
    rt *= s;
  }
  if (bt + tp > dst.height && bt + tp > 0) {
    float s = dst.height / (bt + tp);
    bt *= s;
    tp *= s;
  }
  return {{dst.x, dst.x + l, dst.xMax() - rt, dst.xMax()},
          {dst.y, dst.y + bt, dst.yMax() - tp, dst.yMax()},
          {r.x, r.x + b.left, r.xMax() - b.right, r.xMax()},
          {r.y, r.y + b.bottom, r.yMax() - b.top, r.yMax()}};
}

}  // namespace

void SpriteMesh::Simple(const Sprite& sprite, const Rect& dst, std::vector<TexQuad>& out) {
  Push(out, sprite.GetRect(), dst);
}

void SpriteMesh::Sliced(const Sprite& sprite, const Rect& dst, float u, bool fillCenter,
                        std::vector<TexQuad>& out) {
  if (sprite.GetBorder().IsZero()) {
    Simple(sprite, dst, out);
    return;
  }
  Slices s = MakeSlices(sprite, dst, u);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      Push(out, Rect::MinMax(s.sx[i], s.sy[j], s.sx[i + 1], s.sy[j + 1]),
           Rect::MinMax(s.dx[i], s.dy[j], s.dx[i + 1], s.dy[j + 1]));
    }
  }
}

void SpriteMesh::Tiled(const Sprite& sprite, const Rect& dst, float u, bool fillCenter,
                       std::vector<TexQuad>& out) {
  const Rect& r = sprite.GetRect();
  if (sprite.GetBorder().IsZero()) {
    TileRegion(r, dst, r.width * u, r.height * u, MAX_TILES, out);
    return;
  }
  Slices s = MakeSlices(sprite, dst, u);
  // Tile size comes from the source centre, not the target cell, so resizing the target changes
  // the number of repeats.
  float tileW = (s.sx[2] - s.sx[1]) * u, tileH = (s.sy[2] - s.sy[1]) * u;
  // The centre and four edges each get an equal share, 4096 / 5 = 819 tiles.
  int budget = MAX_TILES / 5;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect src = Rect::MinMax(s.sx[i], s.sy[j], s.sx[i + 1], s.sy[j + 1]);
      Rect d = Rect::MinMax(s.dx[i], s.dy[j], s.dx[i + 1], s.dy[j + 1]);
      if (i != 1 && j != 1) {
        Push(out, src, d);  // corners keep their size
      } else if (i == 1 && j == 1) {
        if (fillCenter) TileRegion(src, d, tileW, tileH, budget, out);
      } else if (i == 1) {
        TileRegion(src, d, tileW, d.height, budget, out);  // bottom and top edges repeat along x
      } else {
        TileRegion(src, d, d.width, tileH, budget, out);  // left and right edges repeat along y
      }
    }
  }
}

}  // namespace engine
