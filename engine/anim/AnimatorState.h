// One state of an animator controller: a clip played at a speed, optionally with its loop flag
// overridden. Moving between states is the controller's transitions' business.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string Name;
  std::shared_ptr<AnimationClip> Clip;  ///< may be null: the state then animates nothing
  float Speed = 1.0f;                   ///< playback rate, 1 = authored speed; below 0 counts as 0
  std::optional<bool> Loop;             ///< overrides the clip's loop flag when set

  /// True when the state repeats its clip.
  bool IsLooping() const { return Loop.value_or(Clip && Clip->IsLooping()); }
  /// Seconds of the clip (0 without one).
  float GetLength() const { return Clip ? Clip->GetLength() : 0.0f; }
  /// Sets the speed; returns the state for chaining.
  AnimatorState& WithSpeed(float speed) {
    Speed = speed;
    return *this;
  }
  /// Overrides the clip's loop flag; returns the state for chaining.
  AnimatorState& WithLoop(bool loop) {
    Loop = loop;
    return *this;
  }
};

}  // namespace engine
