#include <gtest/gtest.h>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/RenderTexture.h"

using namespace engine;
using engine::test::Near;
using engine::test::SoftwareFrame;
using engine::test::SolidTexture;

namespace {

// Every drawing case runs on both paths: SDL's own software blits and the direct surface path.
class RendererPaths : public ::testing::TestWithParam<bool> {
protected:
  SoftwareFrame frame{200, 100, GetParam()};
  Renderer& r() { return *frame.renderer; }
};

std::shared_ptr<Texture> TwoColumns() {
  // Left pixel red, right pixel green (one row).
  const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
  return Texture::FromPixels(2, 1, px);
}

}  // namespace

TEST_P(RendererPaths, TintedTextureBlendsOverTheClearColour) {
  auto red = SolidTexture(4, 4, {255, 0, 0, 255});
  r().BeginFrame();
  r().Clear(Color::Blue());
  r().DrawTexture(*red, Rect(0, 0, 4, 4), Rect(10, 10, 20, 20), Affine2D::Identity(), Color(1, 1, 1, 0.5f));
  EXPECT_TRUE(Near(frame.At(20, 20), {128, 0, 127, 255}, 4));
  EXPECT_TRUE(Near(frame.At(5, 5), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(frame.At(29, 29), {128, 0, 127, 255}, 4));
  EXPECT_TRUE(Near(frame.At(31, 31), {0, 0, 255, 255}));
}

TEST_P(RendererPaths, ColourTintMultipliesTheTexture) {
  auto white = SolidTexture(8, 8, {255, 255, 255, 255});
  r().BeginFrame();
  r().Clear(Color::Black());
  r().DrawTexture(*white, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8), Affine2D::TRS({50, 50}, 0, {2, 2}),
                  Color(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_TRUE(Near(frame.At(58, 58), {255, 128, 0, 255}, 2));
}

TEST_P(RendererPaths, NegativeScaleMirrorsTheQuad) {
  auto tex = TwoColumns();
  for (int f = 0; f < 3; ++f) {  // unfiltered, then the filtered copy on the software path
    r().BeginFrame();
    r().Clear(Color::Black());
    // Local x 0..2 mapped to target x 40..20 (mirrored), scaled 10 times.
    r().DrawTexture(*tex, Rect(0, 0, 2, 1), Rect(0, 0, 2, 1), Affine2D::TRS({40, 10}, 0, {-10, 10}),
                    Color::White());
    EXPECT_TRUE(Near(frame.At(23, 15), {0, 255, 0, 255}, 40)) << "frame " << f;
    EXPECT_TRUE(Near(frame.At(37, 15), {255, 0, 0, 255}, 40)) << "frame " << f;
  }
}

TEST_P(RendererPaths, NestedClipsIntersectAndPopRestores) {
  r().BeginFrame();
  r().Clear(Color::Black());
  r().PushClip(Rect(0, 0, 100, 100));
  r().PushClip(Rect(50, 0, 100, 50));
  r().FillRect(Rect(0, 0, 200, 100), Color::Red());
  r().PopClip();
  r().FillRect(Rect(0, 60, 10, 10), Color::Green());
  r().PopClip();
  EXPECT_TRUE(Near(frame.At(60, 10), {255, 0, 0, 255}));  // inside both clips
  EXPECT_TRUE(Near(frame.At(40, 10), {0, 0, 0, 255}));    // outside the inner clip
  EXPECT_TRUE(Near(frame.At(120, 10), {0, 0, 0, 255}));   // outside the outer clip
  EXPECT_TRUE(Near(frame.At(5, 65), {0, 255, 0, 255}));   // drawn under the outer clip only
  EXPECT_FALSE(r().HasClip());
}

TEST_P(RendererPaths, RotatedQuadCoversItsDiamond) {
  auto white = SolidTexture(4, 4, {255, 255, 255, 255});
  r().BeginFrame();
  r().Clear(Color::Black());
  // A 40x40 square rotated 45 degrees about (100, 50).
  r().DrawTexture(*white, Rect(0, 0, 4, 4), Rect(-20, -20, 40, 40), Affine2D::TRS({100, 50}, 45, {1, 1}),
                  Color::White());
  EXPECT_TRUE(Near(frame.At(100, 50), {255, 255, 255, 255}, 8));
  EXPECT_TRUE(Near(frame.At(100, 76), {255, 255, 255, 255}, 8));  // up the diagonal, inside
  EXPECT_TRUE(Near(frame.At(118, 68), {0, 0, 0, 255}, 8));        // a corner of the unrotated square
}

// The direct path's own turned blit (SDL's software geometry averages tiny textures away).
TEST(Renderer, ATurnedTextureKeepsItsPictureOnTheDirectPath) {
  SoftwareFrame frame(200, 100, true);
  Renderer& r = *frame.renderer;
  auto columns = TwoColumns();
  r.BeginFrame();
  r.Clear(Color::Black());
  // Red on the left, green on the right; a quarter turn anticlockwise puts green on top.
  r.DrawTexture(*columns, Rect(0, 0, 2, 1), Rect(-20, -10, 40, 20), Affine2D::TRS({100, 50}, 90, {1, 1}),
                Color::White());
  r.Flush();
  EXPECT_TRUE(Near(frame.At(100, 65), {0, 255, 0, 255}, 8));
  EXPECT_TRUE(Near(frame.At(100, 35), {255, 0, 0, 255}, 8));
  EXPECT_TRUE(Near(frame.At(115, 50), {0, 0, 0, 255}, 8));  // beside the turned quad: untouched
  EXPECT_TRUE(Near(frame.At(100, 72), {0, 0, 0, 255}, 8));  // beyond its top end
}

TEST_P(RendererPaths, OpaqueFullFrameDrawLeavesNoClearColour) {
  auto green = SolidTexture(50, 25, {0, 255, 0, 255});
  r().BeginFrame();
  r().Clear(Color::Red());
  r().DrawTexture(*green, Rect(0, 0, 50, 25), Rect(0, 0, 200, 100), Affine2D::Identity(), Color::White());
  r().Flush();
  EXPECT_TRUE(Near(frame.At(0, 0), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(199, 99), {0, 255, 0, 255}));
  // Drawing nothing after a clear still clears.
  r().BeginFrame();
  r().Clear(Color::Red());
  r().Flush();
  EXPECT_TRUE(Near(frame.At(100, 50), {255, 0, 0, 255}));
}

TEST_P(RendererPaths, ScaledDrawsStayInsideTheirRect) {
  auto yellow = SolidTexture(64, 64, {255, 255, 0, 255});
  for (int f = 0; f < 3; ++f) {  // the software path switches to a filtered copy after a frame
    r().BeginFrame();
    r().Clear(Color::Black());
    r().DrawTexture(*yellow, Rect(0, 0, 64, 64), Rect(0, 0, 64, 64), Affine2D::TRS({10, 10}, 0, {0.5f, 0.5f}),
                    Color::White());
    EXPECT_TRUE(Near(frame.At(10, 10), {255, 255, 0, 255}, 8)) << "frame " << f;
    EXPECT_TRUE(Near(frame.At(41, 41), {255, 255, 0, 255}, 8)) << "frame " << f;
    EXPECT_TRUE(Near(frame.At(43, 43), {0, 0, 0, 255})) << "frame " << f;
    EXPECT_TRUE(Near(frame.At(8, 8), {0, 0, 0, 255})) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, RendererPaths, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Direct" : "Sdl"; });

TEST(Renderer, ReadPixelsRowsRunFromTheTop) {
  SoftwareFrame frame(20, 10);
  Renderer& r = *frame.renderer;
  r.BeginFrame();
  r.Clear(Color::Black());
  r.FillRect(Rect(0, 0, 20, 1), Color::Red());  // the bottom row
  PixelBuffer all = r.ReadPixels();
  ASSERT_EQ(all.width, 20);
  ASSERT_EQ(all.height, 10);
  EXPECT_EQ(all.At(3, 9), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(all.At(3, 0), (Color32{0, 0, 0, 255}));
}

TEST(Renderer, CountsDrawCallsPerFrame) {
  SoftwareFrame frame(20, 10);
  Renderer& r = *frame.renderer;
  auto t = SolidTexture(2, 2, {1, 2, 3, 255});
  r.BeginFrame();
  r.Clear(Color::Black());
  r.DrawTexture(*t, Rect(0, 0, 2, 2), Rect(0, 0, 2, 2), Affine2D::Identity(), Color::White());
  r.DrawTexture(*t, Rect(0, 0, 2, 2), Rect(100, 100, 2, 2), Affine2D::Identity(),
                Color::White());  // off target
  EXPECT_EQ(r.GetDrawCallCount(), 2);
  r.BeginFrame();
  EXPECT_EQ(r.GetDrawCallCount(), 0);
}

TEST(RenderTexture, ReadPixelsReturnsWhatWasDrawnIntoIt) {
  SoftwareFrame frame(64, 64);
  Renderer& r = *frame.renderer;
  auto rt = RenderTexture::Create(32, 16);
  ASSERT_TRUE(rt);
  r.BeginFrame();
  r.Clear(Color::Blue());
  r.SetTarget(rt.get());
  EXPECT_EQ(r.GetWidth(), 32);
  r.Clear(Color::Clear());
  r.FillRect(Rect(0, 0, 8, 4), Color::Green());  // bottom-left corner
  r.SetTarget(nullptr);
  PixelBuffer px = rt->ReadPixels();
  ASSERT_EQ(px.width, 32);
  ASSERT_EQ(px.height, 16);
  EXPECT_EQ(px.At(1, 15), (Color32{0, 255, 0, 255}));  // rows from the top: the bottom row is last
  EXPECT_EQ(px.At(1, 0).a, 0);
  PixelBuffer corner = rt->ReadPixels(Rect(0, 0, 4, 2));
  EXPECT_EQ(corner.width, 4);
  EXPECT_EQ(corner.At(3, 1), (Color32{0, 255, 0, 255}));
  // The screen was not touched, and the render texture draws like any texture.
  EXPECT_TRUE(Near(frame.At(1, 1), {0, 0, 255, 255}));
  r.DrawTexture(*rt, Rect(0, 0, 32, 16), Rect(0, 0, 32, 16), Affine2D::Identity(), Color::White());
  EXPECT_TRUE(Near(frame.At(1, 1), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(20, 10), {0, 0, 255, 255}));
}

TEST(Texture, PixelQueriesCountFromTheBottomLeft) {
  // Two rows: the top row transparent, the bottom one opaque white.
  const uint8_t px[] = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
  auto t = Texture::FromPixels(2, 2, px);
  EXPECT_TRUE(t->HasTransparency());
  EXPECT_EQ(t->GetAlpha(0, 0), 255);
  EXPECT_EQ(t->GetAlpha(1, 1), 0);
  EXPECT_EQ(t->GetAlpha(5, 0), 0);
  EXPECT_FALSE(SolidTexture(2, 2, {1, 1, 1, 255})->HasTransparency());
}
