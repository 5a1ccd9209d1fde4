// Animation clips: named, timed sets of property tracks plus events that call a named operation on
// the animated object. Shared, read-only data once built; playing them is the Animator's job.
#pragma once
#include <deque>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/core/Component.h"

namespace engine {

/// A call made when the playhead crosses Time: GameObject::SendMessage(FunctionName, Arg).
struct AnimationEvent {
  float Time = 0.0f;  ///< seconds from the start of the clip; a time past the length fires at the end
  std::string FunctionName;
  MessageArg Arg;  ///< the optional int/float/string argument (zeros and "" when unused)
};

/*
 * JSON form of a clip (every field but "tracks"/"keys" entries' "t"/"value" is optional):
 *
 *   { "name": "Wave", "length": 1.0, "loop": true,
 *     "tracks": [ { "path": "Left/Arm", "property": "rotation", "type": "float",
 *                   "keys": [ { "t": 0.0, "value": 0, "interp": "smooth" },
 *                             { "t": 0.5, "value": 30 } ] } ],
 *     "events": [ { "t": 0.5, "name": "PlaySound", "int": 1, "float": 0.5, "string": "pop" } ] }
 *
 * "length" (seconds) defaults to the last key or event; "loop" to false; "path" to "" (the object
 * itself); "interp" to "linear" (also "constant", "smooth"). "type" is one of float, vector2, vector3,
 * color, bool, string; without it the first value decides: a number is a float, [x, y] a vector2,
 * [x, y, z] a vector3, [r, g, b, a] a color, true/false a bool, text a string. A color value is
 * [r, g, b(, a)] in 0..1 or a "#RRGGBB(AA)" text.
 */
class AnimationClip {
 public:
  /// An empty clip; length < 0 means "up to the last key or event", seconds.
  explicit AnimationClip(std::string name = "", float length = -1.0f, bool loop = false)
      : _name(std::move(name)), _length(length), _loop(loop) {}

  /// A shared clip ready for the builder calls.
  static std::shared_ptr<AnimationClip> Create(std::string name, float length = -1.0f, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
  }

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Seconds: the authored length, or the last key or event when none was set.
  float GetLength() const;
  /// Sets the length in seconds (< 0 = up to the last key or event).
  void SetLength(float seconds) { _length = seconds; }
  bool IsLooping() const { return _loop; }
  void SetLooping(bool loop) { _loop = loop; }

  /// Adds a track for property on the object at path; the reference stays valid while the clip lives.
  AnimationTrack& AddTrack(const std::string& path, const std::string& property);
  /// Adds an event at time seconds calling functionName with arg; events stay in time order.
  AnimationClip& AddEvent(float time, const std::string& functionName, MessageArg arg = {});
  /// Adds an event with an int argument.
  AnimationClip& AddEvent(float time, const std::string& functionName, int arg);
  /// Adds an event with a float argument.
  AnimationClip& AddEvent(float time, const std::string& functionName, float arg);
  /// Adds an event with a string argument.
  AnimationClip& AddEvent(float time, const std::string& functionName, const std::string& arg);
  AnimationClip& AddEvent(float time, const std::string& functionName, const char* arg) {
    return AddEvent(time, functionName, std::string(arg));
  }

  const std::deque<AnimationTrack>& GetTracks() const { return _tracks; }
  const std::vector<AnimationEvent>& GetEvents() const { return _events; }

  /// A clip read from its JSON form, or nullptr after logging an error naming the fault.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json);
  /// The JSON form of this clip (FromJson reads it back to an equal clip).
  nlohmann::json ToJson() const;

 private:
  std::string _name;
  float _length;
  bool _loop;
  std::deque<AnimationTrack> _tracks;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine
