// One stroke as the finger draws it: keeps points a minimum distance apart, re-smooths the
// whole stroke on each kept point, spawns paint drips and feeds its line renderer.
#pragma once
#include <memory>
#include <vector>

#include "Games/ArtGames/Draw/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"

namespace engine {
class LineRenderer;
}

namespace Merrowind::ArtGames {

class Material;

class Line : public engine::Component {
public:
  std::shared_ptr<Material> material;
  Gradient color;
  engine::Ref<engine::LineRenderer> lineRenderer;
  /// The drip template (may be empty).
  engine::Prefab paintLinePrefab;
  /// Widths at the start and end, world units.
  float startWidth = 0.2f;
  float endWidth = 0.2f;
  /// Minimum distance between kept points, world units.
  float offsetBetweenPoints = 0.05f;
  /// Depth given to every point, world units.
  float pointZPosition = 0.0f;
  int sortingOrder = 0;
  bool useBezier = true;
  bool createPaintLines = false;
  /// The kept points, as touched.
  std::vector<engine::Vector3> points;
  /// Time of the last drip, seconds.
  float previousTime = 0.0f;
  /// The last smoothed result of any line.
  static inline std::vector<engine::Vector3> bezierDrawingPoints;

  /// Seconds between two drips of one stroke.
  static constexpr float PAINT_LINE_INTERVAL = 0.15f;
  /// Tangent reach of the smoothing.
  static constexpr float BEZIER_SCALE = 0.3f;

  /// Resets the stroke: drip clock, material, points, renderer and its widths.
  void Init();
  /// Keeps point unless it is too close to the last one, then redraws the stroke.
  void AddPoint(engine::Vector3 point);
  void SetMaterial(std::shared_ptr<Material> value);
  void SetWidth(float start, float end);
  void SetColor(const Gradient& value);
  void SetSortingOrder(int value);
  /// Re-smooths every point and gives the renderer the result.
  void BezierInterpolate();
  int GetPointsCount() const { return static_cast<int>(points.size()); }

protected:
  void Awake() override;

private:
  void SpawnPaintLine(engine::Vector3 point);
};

}  // namespace Merrowind::ArtGames
