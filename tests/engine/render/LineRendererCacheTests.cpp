#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/RenderTexture.h"

using namespace engine;
using engine::test::SoftwareFrame;

namespace {

class CachedLineTest : public ::testing::Test {
protected:
  CachedLineTest() {
    camera = GameObject::Create("Cam")->AddComponent<Camera>();
    camera->orthographicSize = 0.5f;  // 100 px per world unit on the 100 x 100 frame
    line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    const Vector3 pts[] = {{-0.3f, -0.2f, 0}, {0.05f, 0.25f, 0}, {0.35f, -0.1f, 0}};
    line->SetPositions(pts);
    line->startWidth = line->endWidth = 0.13f;
    line->numCapVertices = 5;
    line->startColor = Color::Red();
    line->endColor = Color::Yellow();
  }
  void Clear() {
    frame.renderer->BeginFrame();
    frame.renderer->Clear(Color::Black());
  }
  World world;
  SoftwareFrame frame{100, 100};
  Camera* camera = nullptr;
  LineRenderer* line = nullptr;
};

}  // namespace

TEST_F(CachedLineTest, ACachedLineDrawsOnlyWhenItsOwnerAsks) {
  line->cached = true;
  Clear();
  line->Render(*frame.renderer, camera->GetWorldToScreenMatrix(), *camera);
  EXPECT_EQ(frame.At(50, 70), (Color32{0, 0, 0, 255}));
  line->RenderNow(*frame.renderer, camera->GetWorldToScreenMatrix(), *camera);
  EXPECT_GT(frame.At(50, 70).r, 200);
}

// Drawing into a target of the screen's size through the same map lands on the same pixels, so an
// owner can keep a line's picture that is exact to the pixel.
TEST_F(CachedLineTest, RenderNowIntoATargetMatchesTheScreenPixelForPixel) {
  Clear();
  const Affine2D m = camera->GetWorldToScreenMatrix();
  line->RenderNow(*frame.renderer, m, *camera);
  PixelBuffer screen = frame.renderer->ReadPixels(Rect(10, 20, 80, 65));

  auto target = RenderTexture::Create(100, 100);
  frame.renderer->SetTarget(target.get());
  frame.renderer->Clear(Color::Black());
  line->RenderNow(*frame.renderer, m, *camera);
  PixelBuffer baked = frame.renderer->ReadPixels(Rect(10, 20, 80, 65));
  frame.renderer->SetTarget(nullptr);

  ASSERT_EQ(baked.width, screen.width);
  ASSERT_EQ(baked.height, screen.height);
  int lit = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      ASSERT_EQ(baked.At(x, y), screen.At(x, y)) << x << "," << y;
      lit += screen.At(x, y).r > 0;
    }
  EXPECT_GT(lit, 300);
}
