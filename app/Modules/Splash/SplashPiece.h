// One moving piece of a splash intro: it pops in after a delay, then keeps a gentle motion
// of its kind (bobbing, falling like snow, drifting across, spinning, swaying, pulsing).
// Turning pieces cost the most to draw in software; most sets use the upright motions.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Merrowind {

class SplashPiece : public engine::Component {
public:
  enum class Motion { Bob, Fall, Drift, Spin, Sway, Rise, Pulse };

  Motion motion = Motion::Bob;
  /// Seconds after the intro starts before the piece pops in.
  float delay = 0.0f;
  /// How far the motion goes: canvas units (bob, fall, drift, rise), degrees (spin, sway) or
  /// a fraction of the size (pulse).
  float amount = 30.0f;
  /// Seconds of one cycle of the motion.
  float period = 2.0f;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind
