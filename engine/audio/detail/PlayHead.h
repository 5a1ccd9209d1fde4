// Where a playing sound is, in seconds, advanced once per frame by the audio system's update.
// Private to engine/audio: both backends keep one per voice so GetTime reads the same everywhere.
#pragma once
#include <cmath>

#include "engine/core/Time.h"

namespace engine::detail {

/// A play position that starts at the frame the sound started: a sound started during a frame
/// gets none of that frame's delta, so a 2 s clip sounds for exactly 2 s of stepped frames.
struct PlayHead {
  /// Sums of float frame deltas drift; this much short of the end counts as the end (seconds).
  static constexpr double END_TOLERANCE = 1e-6;

  double seconds = 0.0;
  int startFrame = Time::FrameCount();
  bool sawFirstUpdate = false;

  /// Moves on by dt seconds; returns false once a non-looping sound of lengthSeconds has ended.
  bool Advance(double dt, double lengthSeconds, bool loop) {
    const bool startedThisFrame = !sawFirstUpdate && startFrame == Time::FrameCount();
    sawFirstUpdate = true;
    if (!startedThisFrame) seconds += dt;
    if (seconds + END_TOLERANCE < lengthSeconds) return true;
    if (!loop || lengthSeconds <= 0.0) {
      seconds = lengthSeconds;
      return false;
    }
    seconds = std::fmod(seconds, lengthSeconds);
    return true;
  }
};

}  // namespace engine::detail
