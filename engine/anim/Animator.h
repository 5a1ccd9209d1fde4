// The Animator component: plays an AnimatorController's states on its object and descendants,
// fires clip events as messages and follows transitions. The AnimatorManager drives it each frame.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

/// Which clock advances an animator.
enum class AnimatorUpdateMode {
  Normal,        ///< scaled time (Time::DeltaTime)
  UnscaledTime,  ///< real time, runs while the game is paused (Time::UnscaledDeltaTime)
};

/// Plays a controller. Parameters start at the controller's defaults; entering a state restarts its
/// clip and applies its first frame at once; events fire when the playhead crosses them (at entry for
/// time 0), in time order, once per pass; transitions are instant (their Duration is not blended).
/// A re-enabled animator starts over in the default state with default parameters unless
/// SetKeepStateOnDisable(true); one disabled before it ever ran simply starts when enabled.
class Animator : public Component {
 public:
  /// Sets the controller (shared data) and starts its default state with default parameters.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& GetController() const { return _controller; }

  /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger clears it.
  void SetTrigger(const std::string& name);
  /// Clears a trigger.
  void ResetTrigger(const std::string& name);
  /// True while a trigger is set.
  bool GetTrigger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  /// True when the controller has a parameter of that name.
  bool HasParameter(const std::string& name) const { return _params.contains(name); }

  /// Enters a state at a normalised time (0 = start, 1 = end), restarting it if current.
  void Play(const std::string& stateName, float normalizedTime = 0.0f);
  /// Back to the default state with the controller's default parameters.
  void Rebind();
  /// Multiplier on every state's speed; 0 freezes the animator, events and transitions included.
  float GetSpeed() const { return _speed; }
  /// Sets the speed multiplier (below 0 counts as 0).
  void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
  AnimatorUpdateMode GetUpdateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
  /// Whether disabling and re-enabling keeps the state, its time and the parameters.
  bool GetKeepStateOnDisable() const { return _keepStateOnDisable; }
  void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

  /// True when the current state has this name.
  bool IsInState(const std::string& name) const { return _state && _state->Name == name; }
  /// The current state's name ("" without a controller or states).
  const std::string& GetCurrentStateName() const;
  /// Time in the current state over its clip's length (an empty state counts as one second);
  /// keeps counting past 1, the whole part being the loops done.
  float GetNormalizedTime() const;

  /// Advances by dtSeconds (scaled by GetSpeed); does nothing while disabled or frozen.
  /// @warning Event handlers may set parameters, Play, disable or destroy this object: the
  /// animator stops processing as soon as it is disabled or being destroyed.
  void Update(float dtSeconds);

 protected:
  using Component::Update;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Param {
    AnimatorParameterType type;
    bool b = false;
    float f = 0.0f;
    int i = 0;
  };
  struct Binding {
    Ref<GameObject> target;
    const AnimationSetter* setter = nullptr;
  };

  bool Running() const;
  void Enter(const AnimatorState& state, double normalizedTime);
  bool TryTransition();
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitOpen(const AnimatorTransition& t) const;
  double NextExitStart(double maxTime) const;
  bool FireEvents(double from, double to, bool includeFrom);
  void ApplyPose();
  double Duration() const;
  Param* FindParam(const std::string& name, AnimatorParameterType type, const char* typeName);
  const Param* FindParam(const std::string& name) const;
  void WarnOnce(const std::string& key, const std::string& text) const;

  std::shared_ptr<AnimatorController> _controller;
  const AnimatorState* _state = nullptr;  // lives in _controller
  double _time = 0.0;                     // seconds into the state's clip, not wrapped
  double _lastEventPos = 0.0;
  uint64_t _entrySerial = 0;
  bool _entryEventsPending = false;
  std::map<std::string, Param> _params;
  std::shared_ptr<AnimationClip> _boundClip;
  std::vector<Binding> _bindings;
  std::vector<const AnimatorTransition*> _firedThisInstant;  // each fires once until time moves on
  mutable std::set<std::string> _warned;
  float _speed = 1.0f;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
  bool _keepStateOnDisable = false;
  bool _needsReset = false;
};

}  // namespace engine
