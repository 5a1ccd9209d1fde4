#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;
using engine::test::SoftwareFrame;
using engine::test::SolidTexture;

namespace {

constexpr int W = 160, H = 120;

// A texture with an alpha ramp and coloured stripes, so blending and sampling both show.
std::shared_ptr<Texture> Patterned(int w, int h, uint8_t shift = 0) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
      p[0] = static_cast<uint8_t>(x * 255 / std::max(1, w - 1) + shift);
      p[1] = static_cast<uint8_t>((y % 3) * 100);
      p[2] = static_cast<uint8_t>(200 - shift);
      p[3] = static_cast<uint8_t>(std::min(255, 40 + (x + y) * 215 / std::max(1, w + h - 2)));
    }
  }
  return Texture::FromPixels(w, h, px.data(), "pattern");
}

// The same drawing on a renderer that keeps frames and on one that draws every frame whole.
struct Pair {
  SoftwareFrame kept{W, H};
  SoftwareFrame whole{W, H};
  Pair() { kept.renderer->SetRetainedFrames(true); }

  // draw gets the side (0 kept, 1 whole): each side needs its own textures, since a texture's
  // filtered copies depend on how often it is drawn.
  void Frame(const std::function<void(Renderer&, int)>& draw) {
    int side = 0;
    for (SoftwareFrame* f : {&kept, &whole}) {
      f->renderer->BeginFrame();
      draw(*f->renderer, side++);
      f->renderer->Flush();
    }
  }
  // Pixels that differ between the two screens.
  int Differences() const {
    int n = 0;
    for (int y = 0; y < H; ++y) {
      const auto* a = static_cast<const uint32_t*>(kept.surface->pixels) + y * kept.surface->pitch / 4;
      const auto* b = static_cast<const uint32_t*>(whole.surface->pixels) + y * whole.surface->pitch / 4;
      for (int x = 0; x < W; ++x) n += a[x] != b[x];
    }
    return n;
  }
};

}  // namespace

// Each frame changes a little (a sprite moves, a stroke grows, a tint fades, an item comes and
// goes, a scaled picture gets its filtered copy); the kept screen must match a full redraw exactly.
TEST(RetainedFrames, EveryFrameMatchesAFullRedraw) {
  Pair pair;
  std::shared_ptr<Texture> pages[2], patterns[2], sprites[2];
  for (int i = 0; i < 2; ++i) {
    pages[i] = SolidTexture(64, 48, {250, 250, 250, 255});
    patterns[i] = Patterned(16, 12);
    sprites[i] = Patterned(9, 7, 60);
  }
  for (int f = 0; f < 12; ++f) {
    pair.Frame([&](Renderer& r, int side) {
      Texture* page = pages[side].get();
      Texture* pattern = patterns[side].get();
      Texture* sprite = sprites[side].get();
      r.Clear(Color(0.2f, 0.4f, 0.9f, 1));
      r.DrawTexture(*page, Rect(0, 0, 64, 48), Rect(0, 0, 64, 48), Affine2D::TRS({20, 20}, 0, {1, 1}), Color::White());
      // Scaled: nearest on its first frame, the filtered copy after.
      r.DrawTexture(*pattern, Rect(0, 0, 16, 12), Rect(0, 0, 16, 12), Affine2D::TRS({90, 10}, 0, {3, 3}),
                    Color::White());
      // Moves two pixels a frame and fades.
      r.DrawTexture(*sprite, Rect(0, 0, 9, 7), Rect(0, 0, 9, 7), Affine2D::TRS({10.0f + 2 * f, 70}, 0, {1, 1}),
                    Color(1, 1, 1, 1.0f - 0.05f * f));
      // Turned, and still.
      r.DrawTexture(*pattern, Rect(0, 0, 16, 12), Rect(-8, -6, 16, 12), Affine2D::TRS({130, 90}, 30, {2, 2}),
                    Color(1, 0.5f, 0.5f, 1));
      // A stroke that grows: geometry, which SDL draws.
      std::vector<RenderVertex> v;
      std::vector<int> idx;
      for (int i = 0; i <= f; ++i) {
        const float x = 25.0f + 8 * i, y = 40.0f + 10 * std::sin(0.7f * i);
        const int base = static_cast<int>(v.size());
        v.push_back({{x, y - 3}, Color(0.9f, 0.1f, 0.3f, 0.6f), {}});
        v.push_back({{x, y + 3}, Color(0.9f, 0.1f, 0.3f, 0.6f), {}});
        if (i > 0) {
          for (int k : {base - 2, base - 1, base, base - 1, base + 1, base}) idx.push_back(k);
        }
      }
      if (idx.size() >= 3) r.DrawGeometry(nullptr, v, idx);
      // Comes and goes, under a clip.
      if (f % 3 != 1) {
        r.PushClip(Rect(100, 60, 30, 30));
        r.FillRect(Rect(95, 55, 30, 30), Color(0, 1, 0, 0.5f));
        r.PopClip();
      }
      r.DrawLine({5, 115}, {5.0f + 10 * (f % 4), 100}, Color(1, 1, 0, 1));
    });
    EXPECT_EQ(pair.Differences(), 0) << "frame " << f;
  }
  EXPECT_LT(pair.kept.renderer->GetRedrawnPixelCount(), W * H / 2);  // the still parts were kept
}

TEST(RetainedFrames, AnUnchangedFrameRedrawsNothingAndASmallChangeLittle) {
  Pair pair;
  auto sprite = Patterned(10, 10);
  Vector2 at{30, 30};
  auto draw = [&](Renderer& r, int) {
    r.Clear(Color::Black());
    r.DrawTexture(*sprite, Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), Affine2D::TRS(at, 0, {1, 1}), Color::White());
  };
  pair.Frame(draw);
  EXPECT_EQ(pair.kept.renderer->GetRedrawnPixelCount(), W * H);  // the first frame is drawn whole
  pair.Frame(draw);
  EXPECT_EQ(pair.kept.renderer->GetRedrawnPixelCount(), 0);
  at = {33, 30};
  pair.Frame(draw);
  EXPECT_EQ(pair.kept.renderer->GetRedrawnPixelCount(), 13 * 10);  // old and new place
  EXPECT_EQ(pair.Differences(), 0);
}

// A texture recorded this frame that changes or goes before the frame is drawn: the frame is
// drawn with the pixels it had when drawn, as without keeping frames (and nothing is read freed).
TEST(RetainedFrames, ATextureChangedOrFreedMidFrameDrawsAsItWas) {
  struct Case {
    const char* what;
    std::function<void(std::shared_ptr<Texture>&)> change;
  };
  const Case cases[] = {
      {"new pixels", [](std::shared_ptr<Texture>& t) {
         std::vector<uint8_t> px(static_cast<size_t>(t->GetWidth()) * t->GetHeight() * 4, 255);
         t->SetPixels(px.data());
       }},
      {"freed", [](std::shared_ptr<Texture>& t) { t.reset(); }},
      {"filter changed", [](std::shared_ptr<Texture>& t) { t->SetFilterMode(Texture::FilterMode::Point); }},
  };
  for (const Case& c : cases) {
    Pair pair;
    for (int f = 0; f < 3; ++f) {
      for (SoftwareFrame* sf : {&pair.kept, &pair.whole}) {
        auto t = Patterned(12, 8, static_cast<uint8_t>(f * 20));
        Renderer& r = *sf->renderer;
        r.BeginFrame();
        r.Clear(Color::Black());
        r.DrawTexture(*t, Rect(0, 0, 12, 8), Rect(0, 0, 12, 8), Affine2D::TRS({20, 20}, 0, {2, 2}), Color::White());
        c.change(t);
        if (t) r.DrawTexture(*t, Rect(0, 0, 12, 8), Rect(0, 0, 12, 8), Affine2D::TRS({80, 50}, 0, {1, 1}), Color::White());
        r.Flush();
      }
      EXPECT_EQ(pair.Differences(), 0) << c.what << ", frame " << f;
    }
  }
}

TEST(RetainedFrames, DrawingOutsideAFrameOrAnotherSurfaceStartsAfresh) {
  Pair pair;
  auto sprite = Patterned(10, 10);
  auto draw = [&](Renderer& r, int) {
    r.Clear(Color::Black());
    r.DrawTexture(*sprite, Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), Affine2D::TRS({30, 30}, 0, {1, 1}), Color::White());
  };
  pair.Frame(draw);
  // A draw after the frame's flush lands on the screen unrecorded...
  for (SoftwareFrame* f : {&pair.kept, &pair.whole}) f->renderer->FillRect(Rect(0, 0, 50, 50), Color::Red());
  pair.Frame(draw);
  EXPECT_EQ(pair.Differences(), 0);
  EXPECT_EQ(pair.kept.renderer->GetRedrawnPixelCount(), W * H);  // ...so the next frame is drawn whole
  // The same surface handed over again (as after a window resize) is drawn whole too.
  SDL_FillRect(pair.kept.surface, nullptr, 0);
  pair.kept.renderer->SetSoftwareSurface(pair.kept.surface);
  pair.Frame(draw);
  EXPECT_EQ(pair.Differences(), 0);
}
