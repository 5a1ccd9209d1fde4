/*
 * Checks how a smooth path is laid through given points and how it is turned into points for
 * drawing. Interpolate makes cubic curves that share their joints, so n points give 3n - 2
 * controls, and drawing then splits those curves where they bend. Positions are compared with a
 * small tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Games/ArtGames/Draw/BezierPath.h"

using engine::Vector3;
using Merrowind::ArtGames::BezierPath;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(BezierPath, TwoPointsMakeOneCurveWithTangentsAtAThird) {
  BezierPath path;
  path.Interpolate({{0, 0, 0}, {3, 0, 0}}, 0.3f);
  ASSERT_EQ(path.curveCount, 1);
  ASSERT_EQ(path.GetControlPoints().size(), 4u);
  ExpectNear(path.controlPoints[0], {0, 0, 0});
  // The handles lie 0.3 of the distance of 3 from each end: 0.9 and 3 - 0.9 = 2.1.
  ExpectNear(path.controlPoints[1], {0.9f, 0, 0});
  ExpectNear(path.controlPoints[2], {2.1f, 0, 0});
  ExpectNear(path.controlPoints[3], {3, 0, 0});
}

TEST(BezierPath, InnerPointsGetTangentsScaledByTheirNeighbourDistances) {
  BezierPath path;
  path.Interpolate({{0, 0, 0}, {1, 1, 0}, {3, 1, 0}}, 0.3f);
  ASSERT_EQ(path.curveCount, 2);
  ASSERT_EQ(path.controlPoints.size(), 7u);
  // Tangent at the inner point = unit (b - a) = (3, 1) / sqrt(10).
  const float s = 1.0f / std::sqrt(10.0f);
  const Vector3 t{3 * s, 1 * s, 0};
  // Each handle is scaled by the distance to the neighbour on its own side. With the direction
  // (0.949, 0.316), the handle before lies near (0.598, 0.866) and the one after near (1.569,
  // 1.190).
  const float before = std::sqrt(2.0f), after = 2.0f;
  ExpectNear(path.controlPoints[2], Vector3{1, 1, 0} - t * (0.3f * before));
  ExpectNear(path.controlPoints[3], {1, 1, 0});
  ExpectNear(path.controlPoints[4], Vector3{1, 1, 0} + t * (0.3f * after));
  ExpectNear(path.controlPoints[5], Vector3{3, 1, 0} - Vector3{2, 0, 0} * 0.3f);
}

TEST(BezierPath, CoincidentNeighboursGiveAZeroTangent) {
  BezierPath path;
  path.Interpolate({{1, 1, 0}, {2, 2, 0}, {1, 1, 0}}, 0.3f);
  // Both neighbours are at the same place, so there is no direction between them and both handles
  // fall onto the point itself.
  ExpectNear(path.controlPoints[2], {2, 2, 0});
  ExpectNear(path.controlPoints[4], {2, 2, 0});
}

TEST(BezierPath, FewerThanTwoPointsClearTheControlsAndKeepTheCount) {
  BezierPath path;
  path.Interpolate({{0, 0, 0}, {1, 0, 0}}, 0.3f);
  path.Interpolate({{5, 5, 0}}, 0.3f);
  EXPECT_TRUE(path.controlPoints.empty());
  // The count still describes the earlier path although the controls are gone, so it does not tell
  // whether there are controls to read.
  EXPECT_EQ(path.curveCount, 1);
  BezierPath fresh;
  fresh.Interpolate({{5, 5, 0}}, 0.3f);
  EXPECT_EQ(fresh.curveCount, 0);
  EXPECT_TRUE(fresh.GetDrawingPoints2().empty());
}

TEST(BezierPath, CalculatesTheCubicPoint) {
  BezierPath path;
  path.SetControlPoints({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  EXPECT_EQ(path.curveCount, 1);
  ExpectNear(path.CalculateBezierPoint(0, 0.0f), {0, 0, 0});
  // Halfway, the four controls weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 +
  // 3/8 = 0.75.
  ExpectNear(path.CalculateBezierPoint(0, 0.5f), {0.5f, 0.75f, 0});
  ExpectNear(path.CalculateBezierPoint(0, 1.0f), {1, 0, 0});
}

TEST(BezierPath, StraightCurveIsSplitOnceInTheMiddle) {
  BezierPath path;
  path.Interpolate({{0, 0, 0}, {3, 0, 0}}, 0.3f);
  auto pts = path.GetDrawingPoints2();
  ASSERT_EQ(pts.size(), 3u);
  ExpectNear(pts[0], {0, 0, 0});
  ExpectNear(pts[1], {1.5f, 0, 0});
  ExpectNear(pts[2], {3, 0, 0});
}

TEST(BezierPath, ShortChordsAreNotSubdivided) {
  BezierPath path;
  path.Interpolate({{0, 0, 0}, {0.05f, 0.05f, 0}}, 0.3f);  // squared chord 0.005 < 0.01
  auto pts = path.GetDrawingPoints2();
  ASSERT_EQ(pts.size(), 2u);
}

TEST(BezierPath, CurvesAreSubdividedInOrderWithoutRepeatingJoints) {
  BezierPath path;
  path.Interpolate({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}}, 0.3f);
  auto pts = path.GetDrawingPoints2();
  // Three curves split once each give 3 * 3 points less 2 shared joints, which is 7. More than
  // that means at least one curve was split further.
  ASSERT_GT(pts.size(), 7u);
  ExpectNear(pts.front(), {0, 0, 0});
  ExpectNear(pts.back(), {6, 2, 0});
  for (size_t i = 1; i < pts.size(); ++i) {
    // Strictly greater, so a joint added twice fails here as well as a point out of order.
    EXPECT_GT(pts[i].x, pts[i - 1].x) << "at " << i;  // this path always moves right
  }
  // Every input point is on the drawing exactly once.
  for (Vector3 p : {Vector3{2, 2, 0}, Vector3{4, 0, 0}}) {
    int hits = 0;
    for (auto q : pts)
      if (Vector3::Distance(p, q) < 1e-5f) ++hits;
    EXPECT_EQ(hits, 1);
  }
}
