// A paint drip under a brush stroke: a short line whose end runs down and tapers, fast at first
// and slowing. The stroke spawns it and sets its look; it moves itself every frame.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace Merrowind::ArtGames {

class PaintLine : public engine::Component {
public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  bool isLerping = false;
  /// Widths, world units.
  float startWidth = 0.0f;
  float endWidth = 0.0f;
  float targetWidth = 0.0f;
  /// Fractions of the way per second (times the smoothed frame time).
  float widthLerpSpeed = 0.0f;
  float moveLerpSpeed = 0.0f;
  engine::Vector3 firstPoint;
  engine::Vector3 secondPoint;
  engine::Vector3 targetPoint;

  /// Start and end width = start; the end tapers towards target.
  void SetWidthDetails(float start, float target);
  /// Both points at first; the second runs towards target.
  void SetPointsDetails(engine::Vector3 first, engine::Vector3 target);
  void SetMoveLerpSpeed(float speed) { moveLerpSpeed = speed; }
  void SetWidthLerpSpeed(float speed) { widthLerpSpeed = speed; }
  /// Gives the renderer its two points and widths and starts running.
  void Begin();
  engine::LineRenderer* GetLineRenderer();
  /// How far the drip still has to go: the larger of its end's distance to the target and the
  /// width still to lose, world units.
  float RemainingDistance() const;
  /// Puts the end at the target and the width at the target width, as running on would.
  void Settle();

protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Merrowind::ArtGames
