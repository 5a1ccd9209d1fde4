#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestSupport.h"

using namespace engine;
using engine::test::Near;
using engine::test::SoftwareFrame;
using engine::test::SolidTexture;

namespace {

class LineTest : public ::testing::Test {
protected:
  LineTest() {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 0.5f;  // 100 px per world unit on a 100 x 100 frame
    camera = cam;
    line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    const Vector3 pts[] = {{-0.4f, 0, 0}, {0.4f, 0, 0}};
    line->SetPositions(pts);
    line->startWidth = line->endWidth = 0.1f;
  }
  void Draw() {
    frame.renderer->BeginFrame();
    frame.renderer->Clear(Color::Black());
    line->Render(*frame.renderer, camera->GetWorldToScreenMatrix(), *camera);
  }
  World world;
  SoftwareFrame frame{100, 100};
  Camera* camera = nullptr;
  LineRenderer* line = nullptr;
};

}  // namespace

TEST_F(LineTest, CoversItsWidthAlongTheSegment) {
  Draw();
  EXPECT_TRUE(Near(frame.At(50, 50), {255, 255, 255, 255}, 10));
  EXPECT_TRUE(Near(frame.At(50, 53), {255, 255, 255, 255}, 10));
  EXPECT_TRUE(Near(frame.At(50, 57), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(7, 50), {0, 0, 0, 255}));  // square end at x = 10
}

TEST_F(LineTest, RoundCapsExtendPastTheEnds) {
  line->numCapVertices = 6;
  Draw();
  EXPECT_TRUE(Near(frame.At(7, 50), {255, 255, 255, 255}, 10));
  EXPECT_TRUE(Near(frame.At(93, 50), {255, 255, 255, 255}, 10));
  EXPECT_TRUE(Near(frame.At(7, 55), {0, 0, 0, 255}));  // outside the rounded corner
}

TEST_F(LineTest, ColourBlendsFromStartToEnd) {
  line->startColor = Color::Red();
  line->endColor = Color::Blue();
  Draw();
  Color32 left = frame.At(15, 50), right = frame.At(85, 50);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 60);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 60);
}

TEST_F(LineTest, WidthCurveAndLocalPointsFollowTheTransform) {
  line->widthCurve = {{0, 0.02f}, {1, 0.2f}};
  Draw();
  EXPECT_TRUE(Near(frame.At(15, 55), {0, 0, 0, 255}));            // thin near the start
  EXPECT_TRUE(Near(frame.At(85, 57), {255, 255, 255, 255}, 10));  // wide near the end
  EXPECT_NEAR(line->GetWidthAt(0.5f), 0.11f, 1e-5f);
  line->widthCurve.clear();
  line->useWorldSpace = false;
  line->GetTransform()->SetPosition({0, 0.3f, 0});
  Draw();
  EXPECT_TRUE(Near(frame.At(50, 80), {255, 255, 255, 255}, 10));
  EXPECT_TRUE(Near(frame.At(50, 50), {0, 0, 0, 255}));
}

TEST_F(LineTest, TiledTextureRepeatsAlongTheLength) {
  // 2 x 1 texture: left half red, right half green; tile length = width * 2 = 0.2 units (20 px).
  const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
  line->texture = Texture::FromPixels(2, 1, px);
  line->textureMode = LineRenderer::LineTextureMode::Tile;
  Draw();
  // Tiles start at x = 10 px: red on 10..20, green on 20..30, red again on 30..40.
  EXPECT_GT(frame.At(14, 50).r, 150);
  EXPECT_GT(frame.At(25, 50).g, 150);
  EXPECT_GT(frame.At(34, 50).r, 150);
}
