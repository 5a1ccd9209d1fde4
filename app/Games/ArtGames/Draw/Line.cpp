/*
 * Turns touch points into a drawn stroke. Init must run first, as it finds the renderer that the
 * other methods write to; Awake calls it. Each point AddPoint keeps joins the list, may start a
 * drip, and then the whole stroke goes to the renderer again, smoothed or as touched. The setters
 * store a value and pass it on at once, so a drip spawned later copies the stroke's present look.
 */
#include "Games/ArtGames/Draw/Line.h"

#include "Games/ArtGames/Draw/BezierPath.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/Material.h"
#include "Games/ArtGames/Draw/PaintLine.h"
#include "Games/ArtGames/Draw/Tool.h"
#include "Games/ArtGames/Draw/ToolConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

using engine::LineRenderer;
using engine::Vector3;

namespace {

// Places a template's rectangle at its parent's origin.
void PlaceAtParentOrigin(engine::Transform* t) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
    rt->SetAnchoredPosition({0, 0});
  }
  t->SetLocalPosition({0, 0, 0});
}

void ApplyMaterial(LineRenderer& r, const Material* m) { r.texture = m ? m->mainTexture : nullptr; }

// Only the gradient's two ends reach the renderer; colours set between them do not show.
void ApplyGradient(LineRenderer& r, const Gradient& g) {
  r.startColor = g.Evaluate(0.0f);
  r.endColor = g.Evaluate(1.0f);
}

}  // namespace

void Line::Awake() { Init(); }

void Line::Init() {
  previousTime = engine::Time::TimeSinceStart();
  // A material chosen earlier survives a second Init, as do the colour and sorting order, which
  // are not touched here.
  if (!material) material = Material::PlainUnlit();
  points.clear();
  lineRenderer = GetComponent<LineRenderer>();
  PlaceAtParentOrigin(GetTransform());
  if (LineRenderer* r = lineRenderer.Get()) {
    ApplyMaterial(*r, material.get());
    r->startWidth = startWidth;
    r->endWidth = endWidth;
    r->SetPositionCount(0);
  }
}

void Line::AddPoint(Vector3 point) {
  LineRenderer* r = lineRenderer.Get();
  if (!r) return;
  point.z = pointZPosition;
  // The distance test starts with the third point, so a stroke gets its first two points however
  // close they are. After that, with the default 0.05, a point 0.03 from the last kept one is
  // dropped without a redraw.
  if (points.size() >= 2 && Vector3::Distance(point, points.back()) < offsetBetweenPoints) return;
  points.push_back(point);
  // Drips are tied to kept points: a finger held still spawns none, however much time passes.
  if (createPaintLines && engine::Time::TimeSinceStart() - previousTime >= PAINT_LINE_INTERVAL) {
    previousTime = engine::Time::TimeSinceStart();
    SpawnPaintLine(point);
  }
  if (useBezier) {
    BezierInterpolate();
  } else {
    r->SetPositions(points);
  }
}

void Line::BezierInterpolate() {
  BezierPath path;
  path.Interpolate(points, BEZIER_SCALE);
  path.GetDrawingPoints2(bezierDrawingPoints);
  if (LineRenderer* r = lineRenderer.Get()) r->SetPositions(bezierDrawingPoints);
}

void Line::SetMaterial(std::shared_ptr<Material> value) {
  material = std::move(value);
  if (LineRenderer* r = lineRenderer.Get()) ApplyMaterial(*r, material.get());
}

void Line::SetWidth(float start, float end) {
  startWidth = start;
  endWidth = end;
  if (LineRenderer* r = lineRenderer.Get()) {
    r->startWidth = start;
    r->endWidth = end;
  }
}

void Line::SetColor(const Gradient& value) {
  color = value;
  if (LineRenderer* r = lineRenderer.Get()) ApplyGradient(*r, color);
}

void Line::SetSortingOrder(int value) {
  sortingOrder = value;
  if (LineRenderer* r = lineRenderer.Get()) r->sortingOrder = value;
}

void Line::SpawnPaintLine(Vector3 point) {
  if (!paintLinePrefab) return;
  engine::GameObject* go = engine::Instantiate(paintLinePrefab, GetTransform());
  go->SetName("PaintLine");
  PlaceAtParentOrigin(go->GetTransform());
  PaintLine* drip = go->GetComponent<PaintLine>();
  if (!drip) return;
  if (LineRenderer* r = drip->GetLineRenderer()) {
    ApplyMaterial(*r, material.get());
    ApplyGradient(*r, color);
    r->sortingOrder = sortingOrder;
    const DrawToolManager* manager = DrawToolManager::Instance;
    const Tool* tool = manager ? manager->CurrentTool() : nullptr;
    if (tool && !tool->GetConfig().roundedEdges) r->numCapVertices = 0;
  }
  // All sizes but the drop scale with the stroke's start width: at 0.2 the drip starts 0.04 to
  // 0.14 wide and ends 0.02 to 0.08 wide.
  const float drop = engine::Random::Range(0.2f, 1.3f);
  const float w = startWidth;
  const float width = engine::Random::Range(0.2f * w, 0.7f * w);
  const float target = engine::Random::Range(0.1f * w, 0.4f * w);
  const float speed = engine::Random::Range(0.1f, 6.0f);
  drip->SetWidthDetails(width, target);
  drip->SetPointsDetails(point, {point.x, point.y - drop, point.z});
  // One speed serves both movement and width, so the drip's end arrives and reaches its final
  // width at the same pace.
  drip->SetMoveLerpSpeed(speed);
  drip->SetWidthLerpSpeed(speed);
  // Begin comes last because it copies the points and widths set above into the renderer.
  drip->Begin();
}

}  // namespace Merrowind::ArtGames
