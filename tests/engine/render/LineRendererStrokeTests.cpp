#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestSupport.h"

using namespace engine;
using engine::test::SoftwareFrame;
using engine::test::SolidTexture;

namespace {

// Textured, capped strokes as drawings make them: no pixel along the middle may stay uncovered.
class StrokeCoverage : public ::testing::TestWithParam<float> {
protected:
  StrokeCoverage() {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 1.0f;  // 100 px per world unit on a 200 x 200 frame
    camera = cam;
    line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.3f;
    line->numCapVertices = 8;
    line->texture = SolidTexture(64, 16, {255, 255, 255, 255});
    line->textureMode = LineRenderer::LineTextureMode::Tile;
  }
  int UncoveredAlong(const std::vector<Vector3>& pts) {
    line->SetPositions(pts);
    frame.renderer->BeginFrame();
    frame.renderer->Clear(Color::Black());
    line->Render(*frame.renderer, camera->GetWorldToScreenMatrix(), *camera);
    frame.renderer->Flush();
    int holes = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      for (int k = 0; k < 8; ++k) {
        Vector3 p = Vector3::Lerp(pts[i], pts[i + 1], k / 8.0f);
        Vector3 s = camera->WorldToScreenPoint(p);
        if (frame.At(static_cast<int>(s.x), static_cast<int>(s.y)).r < 200) ++holes;
      }
    }
    return holes;
  }
  World world;
  SoftwareFrame frame{200, 200};
  Camera* camera = nullptr;
  LineRenderer* line = nullptr;
};

}  // namespace

TEST_P(StrokeCoverage, TiledStrokesHaveNoSeams) {
  const float angle = GetParam();
  std::vector<Vector3> pts;
  // A gentle arc with unevenly spaced points, some very close together (as smoothing gives).
  float d = 0;
  for (int i = 0; i <= 40; ++i) {
    d += (i % 5 == 0) ? 0.004f : 0.04f;
    float x = -0.8f + d, y = 0.15f * std::sin(d * 2.0f);
    pts.push_back({x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle), 0});
  }
  EXPECT_EQ(UncoveredAlong(pts), 0);
}

INSTANTIATE_TEST_SUITE_P(Angles, StrokeCoverage,
                         ::testing::Values(0.0f, 0.4f, 1.1f, 2.0f, 2.9f, 3.6f, 4.4f, 5.5f));

TEST_F(StrokeCoverage, ThinNearlyLevelStrokesHaveNoGaps) {
  // Thin and almost horizontal: some quads round to rectangles, their neighbours do not.
  line->startWidth = line->endWidth = 0.09f;
  std::vector<Vector3> pts;
  for (int i = 0; i <= 30; ++i) {
    const float rise = i < 8 ? 0.0f : 0.0015f * static_cast<float>((i - 8) * (i - 8));
    pts.push_back({-0.8f + 0.053f * static_cast<float>(i), 0.1f + rise, 0});
  }
  EXPECT_EQ(UncoveredAlong(pts), 0);
}
