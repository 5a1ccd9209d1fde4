// One animated property of a clip: a property name, the relative path of the object it acts on
// and time-sorted keyframes sampled with step, linear or smooth interpolation. Applying is the Animator's.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimValue.h"

namespace engine {

/// How a keyframe's value moves towards the next keyframe's.
enum class Interpolation {
  Linear,    ///< straight blend
  Constant,  ///< holds this value until the next key (a step)
  Smooth,    ///< cubic Hermite with automatic tangents: eases in and out, never overshoots a key
};

/// The data-file name of an interpolation ("linear", "constant", "smooth").
const char* ToString(Interpolation interpolation);

struct Keyframe {
  float Time = 0.0f;  ///< seconds from the start of the clip
  AnimValue Value;
  Interpolation Interp = Interpolation::Linear;  ///< how the segment up to the next key is blended
};

class AnimationTrack {
 public:
  AnimationTrack(std::string path, std::string property)
      : _path(std::move(path)), _property(std::move(property)) {}

  /// The path of names from the animator's object to the animated one ("" = the object itself).
  const std::string& GetPath() const { return _path; }
  /// The property this track sets ("position", "scale.x", "color", ...).
  const std::string& GetProperty() const { return _property; }
  /// The kind of value the track produces (that of its first key).
  AnimValueType GetValueType() const {
    return _keys.empty() ? AnimValueType::Float : _keys.front().Value.GetType();
  }
  /// The keys in time order.
  const std::vector<Keyframe>& GetKeys() const { return _keys; }
  /// Seconds of the last key (0 without keys).
  float GetEndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

  /// Adds a key at time seconds; a key of another kind is converted to the track's; keys at equal times
  /// keep their order, so two of them make a jump. Returns the track for chaining.
  AnimationTrack& Key(float time, AnimValue value, Interpolation interpolation = Interpolation::Linear);
  /// The value at time seconds: the first key's before it, the last key's after it.
  AnimValue Sample(float time) const;

  /// True once the Animator has warned that nothing can apply this track (one warning per track).
  bool WarnedUnbound() const { return _warnedUnbound; }
  void MarkWarnedUnbound() const { _warnedUnbound = true; }

 private:
  float Tangent(size_t i, int channel) const;

  std::string _path;
  std::string _property;
  std::vector<Keyframe> _keys;
  mutable bool _warnedUnbound = false;
};

}  // namespace engine
