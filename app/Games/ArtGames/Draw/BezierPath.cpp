/*
 * Turns a list of points into a chain of cubic curves in which neighbours share an end point, so n
 * curves use 3n + 1 control points. Interpolate or SetControlPoints fills the control points and
 * the curve count; GetDrawingPoints2 then samples each curve by recursive halving in
 * FindDrawingPoints.
 */
#include "Games/ArtGames/Draw/BezierPath.h"

#include <cmath>

namespace Merrowind::ArtGames {

using engine::Vector3;

namespace {

float SqrMagnitude(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Unit vector, or zero for lengths of 1e-5 or less.
Vector3 Normalized(Vector3 v) {
  float m = v.Magnitude();
  return m > 1e-5f ? v / m : Vector3{};
}

}  // namespace

void BezierPath::Interpolate(const std::vector<Vector3>& points, float scale) {
  controlPoints.clear();
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vector3 p = points[i];
    if (i == 0) {
      const Vector3 tangent = points[1] - p;
      controlPoints.push_back(p);
      controlPoints.push_back(p + tangent * scale);
    } else if (i == last) {
      const Vector3 tangent = p - points[i - 1];
      controlPoints.push_back(p - tangent * scale);
      controlPoints.push_back(p);
    } else {
      const Vector3 before = points[i - 1];
      const Vector3 after = points[i + 1];
      const Vector3 tangent = Normalized(after - before);
      // Both handles lie along the line joining the neighbours, which keeps the curve smooth at p,
      // and each is scaled by the distance to its own neighbour. For x positions 0, 1 and 4 with
      // scale 0.3, the handles of the middle point sit at 0.7 and 1.9.
      controlPoints.push_back(p - tangent * scale * (p - before).Magnitude());
      controlPoints.push_back(p);
      controlPoints.push_back(p + tangent * scale * (after - p).Magnitude());
    }
  }
  // End points add two control points and inner ones three: four points give 2 + 3 + 3 + 2 = 10,
  // hence (10 - 1) / 3 = 3 curves.
  curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
}

std::vector<Vector3> BezierPath::GetDrawingPoints2() const {
  std::vector<Vector3> out;
  GetDrawingPoints2(out);
  return out;
}

void BezierPath::GetDrawingPoints2(std::vector<Vector3>& out) const {
  out.clear();
  std::vector<Vector3> curve;
  for (int c = 0; c < curveCount; ++c) {
    curve.clear();
    curve.push_back(CalculateBezierPoint(c, 0.0f));
    curve.push_back(CalculateBezierPoint(c, 1.0f));
    FindDrawingPoints(c, 0.0f, 1.0f, curve, 1);
    // Each curve starts where the previous one ended.
    auto first = curve.begin();
    if (c != 0) ++first;
    out.insert(out.end(), first, curve.end());
  }
}

int BezierPath::FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<Vector3>& points,
                                  int insertionIndex) const {
  const Vector3 left = CalculateBezierPoint(curveIndex, t0);
  const Vector3 right = CalculateBezierPoint(curveIndex, t1);
  if (SqrMagnitude(left - right) < MINIMUM_SQR_DISTANCE) return 0;
  const float tMid = (t0 + t1) / 2.0f;
  const Vector3 mid = CalculateBezierPoint(curveIndex, tMid);
  const Vector3 leftDirection = Normalized(left - mid);
  const Vector3 rightDirection = Normalized(right - mid);
  // The dot product nears -1 when the halves point in opposite directions, meaning the span is
  // straight. The middle of the whole curve is split regardless, because an S-shaped curve can
  // cross its chord there and look straight.
  if (Dot(leftDirection, rightDirection) > DIVISION_THRESHOLD || std::fabs(tMid - 0.5f) < 0.0001f) {
    int added = 0;
    // The left half goes in first, then mid, then the right half, which keeps the points in order
    // of t. With insertionIndex 1 and two points added on the left, mid lands at index 3 and the
    // right half starts at 4.
    added += FindDrawingPoints(curveIndex, t0, tMid, points, insertionIndex);
    points.insert(points.begin() + insertionIndex + added, mid);
    ++added;
    added += FindDrawingPoints(curveIndex, tMid, t1, points, insertionIndex + added);
    return added;
  }
  return 0;
}

void BezierPath::SetControlPoints(const std::vector<Vector3>& points) {
  controlPoints = points;
  // Casting to int before subtracting makes an empty list give (0 - 1) / 3 = 0 curves instead of
  // wrapping around.
  curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
}

Vector3 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
  // Curve 2 reads control points 6 to 9, and point 6 also ends curve 1. The index is used
  // unchecked, so it must lie between 0 and curveCount - 1.
  const size_t node = static_cast<size_t>(curveIndex) * 3;
  const Vector3 p0 = controlPoints[node];
  const Vector3 p1 = controlPoints[node + 1];
  const Vector3 p2 = controlPoints[node + 2];
  const Vector3 p3 = controlPoints[node + 3];
  const float u = 1.0f - t;
  const float tt = t * t;
  const float uu = u * u;
  const float uuu = uu * u;
  const float ttt = tt * t;
  Vector3 p = uuu * p0;
  p += 3.0f * uu * t * p1;
  p += 3.0f * u * tt * p2;
  p += ttt * p3;
  return p;
}

}  // namespace Merrowind::ArtGames
