/*
 * Builds the description of a state machine (parameters, states and transitions) and converts it
 * to and from JSON. Entries sit in lists that are searched by name, and adding a parameter or
 * state whose name exists updates that entry, so those names stay unique. FromJson reads in order
 * of dependency: parameters and clips, then states, then the default state and transitions, which
 * may refer only to what has been read. Playback position and current parameter values are kept by
 * the Animator, not here.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/detail/AnimJson.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// ParseParameterType compares against these same strings, so changing one changes both what is
// written and what can be read back.
const char* ToString(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
  }
  return "trigger";
}

// An existing parameter is given the new type but keeps its stored defaults. The typed helpers
// below then overwrite the default that belongs to their type.
AnimatorParameter& AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type) {
  for (auto& p : _parameters) {
    if (p.Name == name) {
      p.Type = type;
      return p;
    }
  }
  auto& p = _parameters.emplace_back();
  p.Name = name;
  p.Type = type;
  return p;
}

AnimatorParameter& AnimatorController::AddTrigger(const std::string& name) {
  return AddParameter(name, AnimatorParameterType::Trigger);
}

AnimatorParameter& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
  auto& p = AddParameter(name, AnimatorParameterType::Bool);
  p.DefaultBool = defaultValue;
  return p;
}

AnimatorParameter& AnimatorController::AddFloat(const std::string& name, float defaultValue) {
  auto& p = AddParameter(name, AnimatorParameterType::Float);
  p.DefaultFloat = defaultValue;
  return p;
}

AnimatorParameter& AnimatorController::AddInt(const std::string& name, int defaultValue) {
  auto& p = AddParameter(name, AnimatorParameterType::Int);
  p.DefaultInt = defaultValue;
  return p;
}

// For an existing name only the clip is replaced; its Speed and Loop stay as they were.
AnimatorState& AnimatorController::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
  for (auto& s : _states) {
    if (s.Name == name) {
      s.Clip = std::move(clip);
      return s;
    }
  }
  auto& s = _states.emplace_back();
  s.Name = name;
  s.Clip = std::move(clip);
  return s;
}

// Adds a new entry on every call, so one pair of states can have several transitions with
// different conditions. The Animator tries them in the order added. The names are not checked
// here: FromJson does that for files, and the Animator warns when a target is unknown.
AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  auto& t = _transitions.emplace_back();
  t.From = from;
  t.To = to;
  return t;
}

// The explicitly set name wins, otherwise the first state added serves. The static string gives
// the reference something to refer to when there are no states.
const std::string& AnimatorController::GetDefaultState() const {
  static const std::string none;
  if (!_defaultState.empty()) return _defaultState;
  return _states.empty() ? none : _states.front().Name;
}

// Returns a pointer to the stored state, or null. The Animator holds on to it while the state
// plays, so the entry has to stay in place for that long.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const auto& s : _states) {
    if (s.Name == name) return &s;
  }
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const auto& p : _parameters) {
    if (p.Name == name) return &p;
  }
  return nullptr;
}

// ----- JSON ------------------------------------------------------------------------------

namespace {

using detail::AnimJsonError;
using detail::Get;
using detail::GetList;
using detail::Require;

// Tries each listed type's written name, so a new enum value has to be added to this list as well
// as to ToString before files can use it. The match is exact, including case.
AnimatorParameterType ParseParameterType(const std::string& name) {
  for (auto t : {AnimatorParameterType::Trigger, AnimatorParameterType::Bool, AnimatorParameterType::Float,
                 AnimatorParameterType::Int}) {
    if (name == ToString(t)) return t;
  }
  throw AnimJsonError("unknown parameter type '" + name + "'");
}

// Works like ParseParameterType: a mode missing from this list cannot be read, even if ToString
// knows it.
AnimatorConditionMode ParseMode(const std::string& name) {
  for (auto m :
       {AnimatorConditionMode::If, AnimatorConditionMode::IfNot, AnimatorConditionMode::Greater,
        AnimatorConditionMode::Less, AnimatorConditionMode::Equals, AnimatorConditionMode::NotEqual}) {
    if (name == ToString(m)) return m;
  }
  throw AnimJsonError("unknown condition mode '" + name + "'");
}

// Turns a null result into an exception, so one bad clip rejects the whole controller instead of
// leaving a state without its animation.
std::shared_ptr<AnimationClip> ParseClip(const json& j) {
  auto clip = AnimationClip::FromJson(j);  // logs its own fault
  if (!clip) throw AnimJsonError("clip '" + detail::NameOf(j) + "' is invalid");
  return clip;
}

}  // namespace

// All or nothing: any failed check throws to the handler at the end, which logs the reason and
// returns null, so a half-read controller is never handed out.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j,
                                                                 const AnimationClipResolver& resolver) {
  try {
    if (!j.is_object()) throw AnimJsonError("not an object");
    auto c = Create();
    for (const json& pj : GetList(j, "parameters")) {
      const auto name = Require<std::string>(pj, "name");
      switch (ParseParameterType(Require<std::string>(pj, "type"))) {
        case AnimatorParameterType::Trigger:
          c->AddTrigger(name);
          break;
        case AnimatorParameterType::Bool:
          c->AddBool(name, Get<bool>(pj, "default", false));
          break;
        case AnimatorParameterType::Float:
          c->AddFloat(name, Get<float>(pj, "default", 0.0f));
          break;
        case AnimatorParameterType::Int:
          c->AddInt(name, Get<int>(pj, "default", 0));
          break;
      }
    }
    // Clips listed in the file, by name, for the states below. A later clip of the same name
    // replaces the earlier one.
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    for (const json& cj : GetList(j, "clips")) {
      auto clip = ParseClip(cj);
      clips[clip->GetName()] = clip;
    }
    for (const json& sj : GetList(j, "states")) {
      const auto name = Require<std::string>(sj, "name");
      std::shared_ptr<AnimationClip> clip;
      // A missing or null clip is allowed and gives a state without animation, which the Animator
      // treats as one second long.
      if (auto it = sj.find("clip"); it != sj.end() && !it->is_null()) {
        // A clip written inside a state belongs to that state alone. It is not entered in the map,
        // so other states cannot refer to it by name.
        if (it->is_object()) {
          clip = ParseClip(*it);
        } else if (it->is_string()) {
          const auto clipName = it->get<std::string>();
          // The file's own clips take precedence; the resolver is asked only for names not found
          // among them.
          if (auto found = clips.find(clipName); found != clips.end()) clip = found->second;
          if (!clip && resolver) clip = resolver(clipName);
          if (!clip) throw AnimJsonError("state '" + name + "' names unknown clip '" + clipName + "'");
        } else {
          throw AnimJsonError("\"clip\" of state '" + name + "' is neither a name nor a clip");
        }
      }
      AnimatorState& s = c->AddState(name, clip);
      s.Speed = Get<float>(sj, "speed", 1.0f);
      // Loop is left unset when the key is absent or null, which differs from an explicit false.
      // ToJson keeps the distinction by writing the key only when there is a value.
      if (sj.contains("loop") && !sj["loop"].is_null()) s.Loop = Get<bool>(sj, "loop", false);
    }
    const auto defaultState = Get<std::string>(j, "defaultState", "");
    // Checked after the states have been read, since the name must match one of them. Without it,
    // GetDefaultState falls back to the first state.
    if (!defaultState.empty()) {
      if (!c->FindState(defaultState)) throw AnimJsonError("unknown default state '" + defaultState + "'");
      c->SetDefaultState(defaultState);
    }
    for (const json& tj : GetList(j, "transitions")) {
      const auto from = Require<std::string>(tj, "from");
      const auto to = Require<std::string>(tj, "to");
      // Only the source may be the "Any State" name; the target has to be a state that was read
      // above.
      if (from != ANY_STATE && !c->FindState(from))
        throw AnimJsonError("transition from unknown state '" + from + "'");
      if (!c->FindState(to)) throw AnimJsonError("transition to unknown state '" + to + "'");
      AnimatorTransition& t = c->AddTransition(from, to);
      t.HasExitTime = Get<bool>(tj, "hasExitTime", false);
      t.ExitTime = Get<float>(tj, "exitTime", 1.0f);
      t.Duration = Get<float>(tj, "duration", 0.0f);
      t.CanTransitionToSelf = Get<bool>(tj, "canTransitionToSelf", true);
      for (const json& cj : GetList(tj, "conditions")) {
        const auto parameter = Require<std::string>(cj, "parameter");
        // Rejected at load, so a misspelt name in a file shows up here and not as a condition that
        // fails during play.
        if (!c->FindParameter(parameter))
          throw AnimJsonError("condition on unknown parameter '" + parameter + "'");
        // A condition that gives only a parameter reads as "if" with threshold 0, which is enough
        // for a trigger or bool.
        t.When(parameter, ParseMode(Get<std::string>(cj, "mode", "if")), Get<float>(cj, "threshold", 0.0f));
      }
    }
    return c;
  } catch (const std::exception& e) {
    // Errors thrown by the JSON library derive from std::exception as well, so they end up here
    // along with AnimJsonError.
    Log::Error(std::string("AnimatorController could not be read: ") + e.what());
    return nullptr;
  }
}

// Writes the layout that FromJson reads. Each parameter carries only the default of its own type,
// and a trigger carries none.
json AnimatorController::ToJson() const {
  json params = json::array();
  for (const auto& p : _parameters) {
    json pj = {{"name", p.Name}, {"type", ToString(p.Type)}};
    switch (p.Type) {
      case AnimatorParameterType::Bool:
        pj["default"] = p.DefaultBool;
        break;
      case AnimatorParameterType::Float:
        pj["default"] = p.DefaultFloat;
        break;
      case AnimatorParameterType::Int:
        pj["default"] = p.DefaultInt;
        break;
      case AnimatorParameterType::Trigger:
        break;
    }
    params.push_back(std::move(pj));
  }
  // Clips shared by name go once under "clips"; a second, different clip of the same name is inlined.
  json clips = json::array();
  std::map<std::string, const AnimationClip*> byName;
  json states = json::array();
  for (const auto& s : _states) {
    json sj = {{"name", s.Name}, {"speed", s.Speed}};
    if (s.Loop) sj["loop"] = *s.Loop;
    if (s.Clip) {
      // emplace leaves an existing entry alone, so the first clip with a name keeps it. If two
      // states share the clip "run", the first adds it to the list and both write just the name. A
      // third state holding a different clip called "run" fails the pointer comparison and writes
      // that clip in full.
      auto [it, added] = byName.emplace(s.Clip->GetName(), s.Clip.get());
      if (added) clips.push_back(s.Clip->ToJson());
      sj["clip"] = it->second == s.Clip.get() ? json(s.Clip->GetName()) : s.Clip->ToJson();
    }
    states.push_back(std::move(sj));
  }
  json transitions = json::array();
  for (const auto& t : _transitions) {
    json conditions = json::array();
    for (const auto& c : t.Conditions) {
      conditions.push_back(
          {{"parameter", c.Parameter}, {"mode", ToString(c.Mode)}, {"threshold", c.Threshold}});
    }
    transitions.push_back({{"from", t.From},
                           {"to", t.To},
                           {"hasExitTime", t.HasExitTime},
                           {"exitTime", t.ExitTime},
                           {"duration", t.Duration},
                           {"canTransitionToSelf", t.CanTransitionToSelf},
                           {"conditions", std::move(conditions)}});
  }
  // The default state is written as GetDefaultState resolves it, so a controller that relied on
  // its first state names that state explicitly once saved.
  return {{"parameters", std::move(params)},
          {"clips", std::move(clips)},
          {"states", std::move(states)},
          {"defaultState", GetDefaultState()},
          {"transitions", std::move(transitions)}};
}

}  // namespace engine
