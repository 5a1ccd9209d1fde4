// Shared state-machine data for animators: parameters with defaults, states with clips, the default
// state and transitions. Built in C++ or read from JSON; each Animator keeps its own playback state.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

/// The data-file name of a parameter type ("trigger", "bool", "float", "int").
const char* ToString(AnimatorParameterType type);

struct AnimatorParameter {
  std::string Name;
  AnimatorParameterType Type = AnimatorParameterType::Trigger;
  bool DefaultBool = false;
  float DefaultFloat = 0.0f;
  int DefaultInt = 0;
};

/// Finds a clip that a JSON state names but the file does not define (a resource path, say).
using AnimationClipResolver = std::function<std::shared_ptr<AnimationClip>(const std::string& name)>;

/*
 * JSON form of a controller:
 *
 *   { "parameters": [ { "name": "Jump",  "type": "trigger" },
 *                     { "name": "Happy", "type": "bool",  "default": false },
 *                     { "name": "Speed", "type": "float", "default": 0.0 },
 *                     { "name": "Lives", "type": "int",   "default": 3 } ],
 *     "clips": [ { ...clip, see AnimationClip.h... } ],
 *     "states": [ { "name": "Idle", "clip": "Idle", "speed": 1.0, "loop": true },
 *                 { "name": "Hop",  "clip": { ...an inline clip... } } ],
 *     "defaultState": "Idle",
 *     "transitions": [ { "from": "Idle", "to": "Hop",
 *                        "conditions": [ { "parameter": "Jump", "mode": "if" } ] },
 *                      { "from": "Hop", "to": "Idle", "hasExitTime": true, "exitTime": 1.0,
 *                        "duration": 0.1 },
 *                      { "from": "Any State", "to": "Idle",
 *                        "conditions": [ { "parameter": "Speed", "mode": "less", "threshold": 0.5 } ],
 *                        "canTransitionToSelf": false } ] }
 *
 * A state's "clip" is the name of an entry of "clips", a name the resolver passed to FromJson finds,
 * or an inline clip; without one the state animates nothing. "speed" defaults to 1, "loop" to the
 * clip's own flag, "defaultState" to the first state. Condition modes: if, ifNot, greater, less,
 * equals, notEqual; "threshold" defaults to 0. Transition fields default to hasExitTime false,
 * exitTime 1, duration 0 (seconds), canTransitionToSelf true. Unknown states or parameters are errors.
 */
class AnimatorController {
 public:
  /// The pseudo state a transition starts from to apply whatever the current state is.
  static constexpr const char* ANY_STATE = "Any State";

  /// A shared, empty controller ready for the builder calls.
  static std::shared_ptr<AnimatorController> Create() { return std::make_shared<AnimatorController>(); }

  /// Adds a trigger parameter (or retypes the one of that name).
  AnimatorParameter& AddTrigger(const std::string& name);
  /// Adds a bool parameter with its default.
  AnimatorParameter& AddBool(const std::string& name, bool defaultValue = false);
  /// Adds a float parameter with its default.
  AnimatorParameter& AddFloat(const std::string& name, float defaultValue = 0.0f);
  /// Adds an int parameter with its default.
  AnimatorParameter& AddInt(const std::string& name, int defaultValue = 0);
  /// Adds a state playing clip (or gives the existing state of that name this clip).
  AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip = nullptr);
  /// Adds a transition from a state (or ANY_STATE) to another; evaluated in the order added.
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  /// Names the state animators start in (the first state added when never set).
  void SetDefaultState(const std::string& name) { _defaultState = name; }
  /// The state animators start in ("" without states).
  const std::string& GetDefaultState() const;

  const std::deque<AnimatorParameter>& GetParameters() const { return _parameters; }
  const std::deque<AnimatorState>& GetStates() const { return _states; }
  const std::deque<AnimatorTransition>& GetTransitions() const { return _transitions; }
  /// The state of that name, or nullptr.
  const AnimatorState* FindState(const std::string& name) const;
  /// The parameter of that name, or nullptr.
  const AnimatorParameter* FindParameter(const std::string& name) const;

  /// A controller read from its JSON form, or nullptr after logging an error naming the fault.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                      const AnimationClipResolver& resolver = {});
  /// The JSON form of this controller, its clips included under "clips".
  nlohmann::json ToJson() const;

 private:
  AnimatorParameter& AddParameter(const std::string& name, AnimatorParameterType type);

  std::deque<AnimatorParameter> _parameters;
  std::deque<AnimatorState> _states;
  std::deque<AnimatorTransition> _transitions;
  std::string _defaultState;
};

}  // namespace engine
