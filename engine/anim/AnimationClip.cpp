/*
 * Builds clips from tracks and time-ordered events, and moves them to and from JSON. FromJson goes
 * through the same AddTrack and AddEvent calls as code that builds a clip by hand, so clamping and
 * event order apply to loaded data too. ToJson leaves out values that equal FromJson's defaults,
 * so the two sets of defaults must change together.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/detail/AnimJson.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

float AnimationClip::GetLength() const {
  // Zero counts as an authored length. Below zero the end is worked out on each call: keys ending
  // at 0.5 and an event at 0.8 give 0.8, and an empty clip gives 0.
  if (_length >= 0.0f) return _length;
  float end = 0.0f;
  for (const auto& t : _tracks) end = std::max(end, t.GetEndTime());
  for (const auto& e : _events) end = std::max(end, e.Time);
  return end;
}

AnimationTrack& AnimationClip::AddTrack(const std::string& path, const std::string& property) {
  // A deque keeps references to its elements valid when it grows at the end, which the returned
  // reference relies on; a vector could move them.
  return _tracks.emplace_back(path, property);
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& functionName, MessageArg arg) {
  AnimationEvent e{std::max(time, 0.0f), functionName, std::move(arg)};
  // upper_bound places the event after those with an equal time, so events at the same moment keep
  // the order they were added. Negative times have already been raised to 0.
  auto at = std::upper_bound(_events.begin(), _events.end(), e.Time,
                             [](float t, const AnimationEvent& x) { return t < x.Time; });
  _events.insert(at, std::move(e));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& functionName, int arg) {
  MessageArg a;
  a.intValue = arg;
  return AddEvent(time, functionName, std::move(a));
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& functionName, float arg) {
  MessageArg a;
  a.floatValue = arg;
  return AddEvent(time, functionName, std::move(a));
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& functionName, const std::string& arg) {
  MessageArg a;
  a.stringValue = arg;
  return AddEvent(time, functionName, std::move(a));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j) {
  using namespace detail;
  // One bad track, key or event rejects the whole clip: the exception leaves the loops, the
  // half-built clip is released and the caller gets nullptr.
  try {
    if (!j.is_object()) throw AnimJsonError("not an object");
    auto clip =
        Create(Get<std::string>(j, "name", ""), Get<float>(j, "length", -1.0f), Get<bool>(j, "loop", false));
    for (const json& tj : GetList(j, "tracks")) {
      const auto property = Require<std::string>(tj, "property");
      AnimationTrack& track = clip->AddTrack(Get<std::string>(tj, "path", ""), property);
      const json keys = GetList(tj, "keys");
      const std::string typeName = Get<std::string>(tj, "type", "");
      // The kind must be settled before the keys are read, since ParseValue needs it. A named type
      // wins; otherwise the first key's value decides for the whole track.
      AnimValueType type = AnimValueType::Float;
      if (!typeName.empty()) {
        type = ParseValueType(typeName);
      } else if (!keys.empty()) {
        type = GuessValueType(Require<json>(keys[0], "value"));
      }
      for (const json& kj : keys) {
        track.Key(Require<float>(kj, "t"), ParseValue(Require<json>(kj, "value"), type),
                  ParseInterpolation(Get<std::string>(kj, "interp", "linear")));
      }
    }
    for (const json& ej : GetList(j, "events")) {
      MessageArg arg;
      arg.intValue = Get<int>(ej, "int", 0);
      arg.floatValue = Get<float>(ej, "float", 0.0f);
      arg.stringValue = Get<std::string>(ej, "string", "");
      clip->AddEvent(Get<float>(ej, "t", 0.0f), Require<std::string>(ej, "name"), std::move(arg));
    }
    return clip;
  } catch (const std::exception& e) {
    Log::Error("AnimationClip '" + detail::NameOf(j) + "' could not be read: " + e.what());
    return nullptr;
  }
}

json AnimationClip::ToJson() const {
  json j = {{"name", _name}, {"loop", _loop}};
  // A negative length is left out, so the reloaded clip still follows its last key or event.
  if (_length >= 0.0f) j["length"] = _length;
  json tracks = json::array();
  for (const AnimationTrack& t : _tracks) {
    json keys = json::array();
    for (const Keyframe& k : t.GetKeys()) {
      json kj = {{"t", k.Time}, {"value", detail::WriteValue(k.Value)}};
      if (k.Interp != Interpolation::Linear) kj["interp"] = ToString(k.Interp);
      keys.push_back(std::move(kj));
    }
    // The type is written even though it is optional, because a track without keys has no first
    // value to infer it from.
    tracks.push_back({{"path", t.GetPath()},
                      {"property", t.GetProperty()},
                      {"type", ToString(t.GetValueType())},
                      {"keys", std::move(keys)}});
  }
  j["tracks"] = std::move(tracks);
  json events = json::array();
  for (const AnimationEvent& e : _events) {
    json ej = {{"t", e.Time}, {"name", e.FunctionName}};
    if (e.Arg.intValue != 0) ej["int"] = e.Arg.intValue;
    if (e.Arg.floatValue != 0.0f) ej["float"] = e.Arg.floatValue;
    if (!e.Arg.stringValue.empty()) ej["string"] = e.Arg.stringValue;
    events.push_back(std::move(ej));
  }
  j["events"] = std::move(events);
  return j;
}

}  // namespace engine
