// What game code sees of one finger in a frame: id, position, movement, phase and tap count.
// Input makes these from raw events; screen positions are pixels from the bottom-left.
#pragma once
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger this frame.
struct Touch {
  int fingerId = 0;
  /// Pixels, origin bottom-left.
  Vector2 position;
  /// Movement since the last frame, pixels.
  Vector2 deltaPosition;
  /// Seconds since the last frame.
  float deltaTime = 0.0f;
  TouchPhase phase = TouchPhase::Began;
  /// Taps in quick succession at about the same place (1 for a single tap).
  int tapCount = 1;
};

}  // namespace engine
