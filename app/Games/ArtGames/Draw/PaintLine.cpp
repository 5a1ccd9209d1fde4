/*
 * Animates one drip. The spawner sets widths, points and speeds, then calls Begin, which lets
 * Update move the second point and the end width a fraction of the remaining way each frame.
 * RemainingDistance and Settle let a caller cut the slow tail short.
 */
#include "Games/ArtGames/Draw/PaintLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace Merrowind::ArtGames {

using engine::Mathf;

void PaintLine::Awake() { GetLineRenderer(); }

engine::LineRenderer* PaintLine::GetLineRenderer() {
  // Looked up on demand, so the spawner can ask for the renderer without relying on Awake having
  // run.
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  return lineRenderer.Get();
}

void PaintLine::SetWidthDetails(float start, float target) {
  startWidth = endWidth = start;
  targetWidth = target;
}

void PaintLine::SetPointsDetails(engine::Vector3 first, engine::Vector3 target) {
  firstPoint = secondPoint = first;
  targetPoint = target;
}

void PaintLine::Begin() {
  if (engine::LineRenderer* r = GetLineRenderer()) {
    r->SetPositionCount(2);
    r->SetPosition(0, firstPoint);
    r->SetPosition(1, secondPoint);
    r->startWidth = startWidth;
    r->endWidth = endWidth;
  }
  isLerping = true;
}

float PaintLine::RemainingDistance() const {
  const float dx = targetPoint.x - secondPoint.x, dy = targetPoint.y - secondPoint.y;
  return std::max(std::sqrt(dx * dx + dy * dy), std::fabs(endWidth - targetWidth));
}

void PaintLine::Settle() {
  // Depth is left alone here and in Update, which is why RemainingDistance measures x and y only.
  // isLerping stays true, but later updates then start from the target itself.
  secondPoint.x = targetPoint.x;
  secondPoint.y = targetPoint.y;
  endWidth = targetWidth;
  if (engine::LineRenderer* r = GetLineRenderer()) {
    if (r->GetPositionCount() > 1) r->SetPosition(1, secondPoint);
    r->startWidth = startWidth;
    r->endWidth = endWidth;
  }
}

void PaintLine::Update() {
  if (!isLerping) return;
  engine::LineRenderer* r = GetLineRenderer();
  if (!r) return;
  const float dt = engine::Time::SmoothDeltaTime();
  // At speed 6 and a 0.02 s frame the step is 0.12, so 0.88 of the way is left, then 0.77. The
  // clamp stops a long frame from overshooting: 6 times 0.2 s gives 1.2, cut to 1.
  const float move = Mathf::Clamp01(moveLerpSpeed * dt);
  secondPoint.x = Mathf::LerpUnclamped(secondPoint.x, targetPoint.x, move);
  secondPoint.y = Mathf::LerpUnclamped(secondPoint.y, targetPoint.y, move);
  r->SetPosition(1, secondPoint);
  const float widen = Mathf::Clamp01(widthLerpSpeed * dt);
  endWidth = Mathf::LerpUnclamped(endWidth, targetWidth, widen);
  r->startWidth = startWidth;
  r->endWidth = endWidth;
}

}  // namespace Merrowind::ArtGames
