/*
 * Turns each frame's real delta into clamped, scaled and smoothed clock values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float dtSeconds) {
  float dt = std::clamp(dtSeconds, 0.0f, MaximumDeltaTime);
  _unscaledDeltaTime = dt;
  _deltaTime = dt * _timeScale;
  _unscaledTime += dt;
  _time += _deltaTime;
  // The first frame seeds the average; later, 0.02 followed by 0.1 gives 0.036.
  _smoothDeltaTime = _frameCount == 0 ? _deltaTime : _smoothDeltaTime * 0.8f + _deltaTime * 0.2f;
  ++_frameCount;
}

void Time::Reset() {
  _deltaTime = _unscaledDeltaTime = _smoothDeltaTime = 0.0f;
  _time = _unscaledTime = 0.0;
  _timeScale = 1.0f;
  _frameCount = 0;
}

}  // namespace engine
