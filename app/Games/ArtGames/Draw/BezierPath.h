// Smooths a polyline into cubic Bézier curves through every point and subdivides them
// adaptively into drawing points. Pure geometry: lines decide when to smooth.
#pragma once
#include <vector>

#include "engine/core/Vector3.h"

namespace Merrowind::ArtGames {

class BezierPath {
public:
  /// Chords shorter than this (squared, world units²) are not subdivided.
  static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
  /// Spans whose halves point more opposite than this dot product count as straight.
  static constexpr float DIVISION_THRESHOLD = -0.99f;

  std::vector<engine::Vector3> controlPoints;
  int curveCount = 0;

  /// Builds control points through points; scale sets how far the tangents reach (0.3 for strokes).
  void Interpolate(const std::vector<engine::Vector3>& points, float scale);
  /// The curves subdivided until chords are short or spans nearly straight.
  std::vector<engine::Vector3> GetDrawingPoints2() const;
  /// Like GetDrawingPoints2, into out (cleared first), so callers can keep its memory.
  void GetDrawingPoints2(std::vector<engine::Vector3>& out) const;
  /// Copies the control points; a curve per three after the first.
  void SetControlPoints(const std::vector<engine::Vector3>& points);
  const std::vector<engine::Vector3>& GetControlPoints() const { return controlPoints; }
  /// The point at t (0..1) of curve curveIndex.
  engine::Vector3 CalculateBezierPoint(int curveIndex, float t) const;

private:
  int FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<engine::Vector3>& points,
                        int insertionIndex) const;
};

}  // namespace Merrowind::ArtGames
