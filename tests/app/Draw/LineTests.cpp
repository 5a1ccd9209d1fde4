/*
 * Checks how a stroke turns finger positions into drawn points, and how paint drips leave it and
 * run down. A line filters the points it is given, then passes them to its renderer either
 * smoothed or as they are. The drip tests step a bare world at 60 frames a second, because drips
 * depend on elapsed time.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "Games/ArtGames/Draw/PaintLine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using namespace Merrowind::ArtGames;
using engine::LineRenderer;
using engine::Vector3;

namespace {

class LineTest : public ::testing::Test {
protected:
  engine::World world;
};

}  // namespace

TEST_F(LineTest, KeepsTheFirstTwoPointsThenThinsByTheMinimumDistance) {
  Line* line = drawtest::MakeLine();
  line->AddPoint({1, 1, 0});
  line->AddPoint({1, 1, 0});      // a resting finger: kept
  line->AddPoint({1.02f, 1, 0});  // closer than 0.05: dropped
  EXPECT_EQ(line->GetPointsCount(), 2);
  // The distance is measured from the last point kept, at x = 1, not from the dropped one at 1.02.
  // So 0.06 passes the 0.05 limit, where 0.04 would not.
  line->AddPoint({1.06f, 1, 0});
  EXPECT_EQ(line->GetPointsCount(), 3);
}

TEST_F(LineTest, NothingShowsUntilTheSecondPointThenTheSmoothedStroke) {
  Line* line = drawtest::MakeLine();
  LineRenderer* r = line->lineRenderer.Get();
  ASSERT_NE(r, nullptr);
  line->AddPoint({0, 0, 0});
  EXPECT_EQ(r->GetPositionCount(), 0);
  line->AddPoint({3, 0, 0});
  ASSERT_EQ(r->GetPositionCount(), 3);  // one curve, split once in the middle
  // The buffer of smoothed points is static and so shared by all lines; it holds this line's
  // points because no other line was drawn since.
  EXPECT_EQ(r->GetPositions(), Line::bezierDrawingPoints);
  // The added point is the middle of the curve from x = 0 to x = 3.
  EXPECT_FLOAT_EQ(r->GetPosition(1).x, 1.5f);
}

TEST_F(LineTest, WithoutSmoothingTheRendererGetsThePointsAndDepthIsForced) {
  Line* line = drawtest::MakeLine();
  line->useBezier = false;
  line->pointZPosition = -2.0f;
  line->AddPoint({0, 0, 7});
  line->AddPoint({1, 0, 7});
  const auto& p = line->lineRenderer->GetPositions();
  ASSERT_EQ(p.size(), 2u);
  // Each point comes in with a depth of 7, and the line's own pointZPosition of -2 replaces it.
  EXPECT_EQ(p[1], (Vector3{1, 0, -2}));
}

TEST_F(LineTest, WithoutARendererPointsAreIgnored) {
  engine::GameObject* go = engine::GameObject::Create("Bare");
  Line* line = go->AddComponent<Line>();
  line->AddPoint({0, 0, 0});
  EXPECT_EQ(line->GetPointsCount(), 0);
}

TEST_F(LineTest, SettersReachTheRenderer) {
  Line* line = drawtest::MakeLine();
  line->SetWidth(0.3f, 0.4f);
  line->SetSortingOrder(7);
  line->SetColor(Gradient::Solid(engine::Color::Red()));
  LineRenderer* r = line->lineRenderer.Get();
  EXPECT_FLOAT_EQ(r->startWidth, 0.3f);
  EXPECT_FLOAT_EQ(r->endWidth, 0.4f);
  EXPECT_EQ(r->sortingOrder, 7);
  EXPECT_EQ(r->startColor, engine::Color::Red());
  EXPECT_EQ(r->endColor, engine::Color::Red());
}

TEST_F(LineTest, DripsComeAtMostOnceEveryFifteenHundredths) {
  // A fixed seed makes the random drip sizes and lengths the same in each run.
  engine::Random::Seed(3);
  Line* line = drawtest::MakeLine(true);
  line->SetWidth(0.5f, 0.5f);
  auto drips = [&] { return static_cast<int>(line->GetComponentsInChildren<PaintLine>().size()); };
  float x = 0;
  for (int frame = 0; frame < 60; ++frame) {  // one second
    world.Step(1.0f / 60.0f);
    // Steps of 0.1 are above the minimum distance, so the line takes a new point in each frame.
    line->AddPoint({x += 0.1f, 0, 0});
  }
  // One second has room for 1 / 0.15 = 6.7 intervals, hence 7 at most; the lower bound leaves room
  // for frames that do not fall on an interval.
  EXPECT_GE(drips(), 5);
  EXPECT_LE(drips(), 7);
  for (PaintLine* d : line->GetComponentsInChildren<PaintLine>()) {
    // A drip takes 0.2 to 0.7 of the stroke's width of 0.5, so 0.1 to 0.35.
    EXPECT_GE(d->startWidth, 0.2f * 0.5f);
    EXPECT_LE(d->startWidth, 0.7f * 0.5f);
    // The stroke runs along y = 0, so the target's y is the length of the drip: 0.2 to 1.3 units
    // down, with a little slack for rounding.
    EXPECT_LE(d->targetPoint.y, -0.2f + 1e-5f);
    EXPECT_GE(d->targetPoint.y, -1.3f - 1e-5f);
    EXPECT_EQ(d->GetGameObject()->GetName(), "PaintLine");
  }
}

TEST_F(LineTest, ADripRunsDownAndTapers) {
  engine::GameObject* go = DrawPrefabs::PaintLine(nullptr);
  PaintLine* drip = go->GetComponent<PaintLine>();
  drip->SetWidthDetails(0.3f, 0.1f);
  drip->SetPointsDetails({1, 2, 0}, {1, 1, 0});
  drip->SetMoveLerpSpeed(3.0f);
  drip->SetWidthLerpSpeed(3.0f);
  drip->Begin();
  LineRenderer* r = drip->GetLineRenderer();
  ASSERT_EQ(r->GetPositionCount(), 2);
  float lastY = 2.0f, lastStep = 1.0f;
  for (int i = 0; i < 30; ++i) {
    world.Step(1.0f / 60.0f);
    float y = r->GetPosition(1).y;
    EXPECT_LE(y, lastY);
    // The first few frames are left out; after them each step may be no longer than the one
    // before.
    if (i > 3) {
      EXPECT_LE(lastY - y, lastStep + 1e-6f);  // slowing down
    }
    lastStep = lastY - y;
    lastY = y;
  }
  // After half a second the tip has passed the middle of its way from 2 to 1 but has not arrived.
  EXPECT_LT(lastY, 1.5f);
  EXPECT_GT(lastY, 1.0f);
  EXPECT_EQ(r->GetPosition(0), (Vector3{1, 2, 0}));
  // Only the lower end narrows towards 0.1; the top keeps its width and its place.
  EXPECT_LT(r->endWidth, 0.3f);
  EXPECT_FLOAT_EQ(r->startWidth, 0.3f);
}
