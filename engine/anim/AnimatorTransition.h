// A controller transition: from a state (or "Any State") to another when its conditions on the
// animator's parameters hold and, optionally, the exit time is reached. The Animator evaluates it.
#pragma once
#include <string>
#include <vector>

namespace engine {

/// How a condition compares its parameter with the threshold.
enum class AnimatorConditionMode {
  If,        ///< a trigger is set, or a bool is true
  IfNot,     ///< a bool is false
  Greater,   ///< a float or int is above the threshold
  Less,      ///< a float or int is below the threshold
  Equals,    ///< an int (or bool as 0/1) equals the threshold
  NotEqual,  ///< an int (or bool as 0/1) differs from the threshold
};

/// The data-file name of a mode ("if", "ifNot", "greater", "less", "equals", "notEqual").
const char* ToString(AnimatorConditionMode mode);

struct AnimatorCondition {
  std::string Parameter;
  AnimatorConditionMode Mode = AnimatorConditionMode::If;
  float Threshold = 0.0f;
};

struct AnimatorTransition {
  std::string From;  ///< a state name, or AnimatorController::ANY_STATE
  std::string To;
  std::vector<AnimatorCondition> Conditions;  ///< all must hold; used triggers are consumed
  bool HasExitTime = false;
  /// Normalised time of the source state at which the transition may fire (1 = end of the clip).
  /// Below 1 the window reopens at that point of every loop; from 1 on it stays open once reached.
  float ExitTime = 1.0f;
  float Duration = 0.0f;            ///< seconds of blend; kept for data, the switch itself is instant
  bool CanTransitionToSelf = true;  ///< whether an "Any State" transition may restart the current state

  /// Adds a condition; returns the transition for chaining.
  AnimatorTransition& When(const std::string& parameter, AnimatorConditionMode mode, float threshold = 0.0f);
  /// Fires on the trigger parameter (and consumes it).
  AnimatorTransition& WhenTrigger(const std::string& trigger);
  /// Fires while the bool parameter equals value.
  AnimatorTransition& WhenBool(const std::string& parameter, bool value);
  /// Fires while the float parameter is above threshold.
  AnimatorTransition& WhenFloatGreater(const std::string& parameter, float threshold);
  /// Fires while the float parameter is below threshold.
  AnimatorTransition& WhenFloatLess(const std::string& parameter, float threshold);
  /// Fires while the int parameter equals value.
  AnimatorTransition& WhenIntEquals(const std::string& parameter, int value);
  /// Sets an exit time (normalised) and turns HasExitTime on.
  AnimatorTransition& WithExitTime(float normalizedTime);
  /// Sets the blend duration in seconds.
  AnimatorTransition& WithDuration(float seconds);
};

}  // namespace engine
