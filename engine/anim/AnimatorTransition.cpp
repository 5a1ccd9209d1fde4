/*
 * Fills in a transition through chained calls that each change it in place and return it. The
 * condition helpers all go through When, which appends, so conditions add up, while the exit time
 * and duration overwrite what was set before.
 */
#include "engine/anim/AnimatorTransition.h"

namespace engine {

const char* ToString(AnimatorConditionMode mode) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return "if";
    case AnimatorConditionMode::IfNot:
      return "ifNot";
    case AnimatorConditionMode::Greater:
      return "greater";
    case AnimatorConditionMode::Less:
      return "less";
    case AnimatorConditionMode::Equals:
      return "equals";
    case AnimatorConditionMode::NotEqual:
      return "notEqual";
  }
  return "if";
}

// Repeating a parameter is allowed: Speed greater than 1 and then Speed less than 3 are kept as
// two conditions, which together describe a range.
AnimatorTransition& AnimatorTransition::When(const std::string& parameter, AnimatorConditionMode mode,
                                             float threshold) {
  Conditions.push_back({parameter, mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(const std::string& trigger) {
  return When(trigger, AnimatorConditionMode::If);
}

AnimatorTransition& AnimatorTransition::WhenBool(const std::string& parameter, bool value) {
  // The wanted value is carried by the mode, so the threshold keeps its default of 0.
  return When(parameter, value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot);
}

AnimatorTransition& AnimatorTransition::WhenFloatGreater(const std::string& parameter, float threshold) {
  return When(parameter, AnimatorConditionMode::Greater, threshold);
}

AnimatorTransition& AnimatorTransition::WhenFloatLess(const std::string& parameter, float threshold) {
  return When(parameter, AnimatorConditionMode::Less, threshold);
}

AnimatorTransition& AnimatorTransition::WhenIntEquals(const std::string& parameter, int value) {
  // Thresholds are floats, which hold every whole number exactly only up to 16777216 in size.
  return When(parameter, AnimatorConditionMode::Equals, static_cast<float>(value));
}

AnimatorTransition& AnimatorTransition::WithExitTime(float normalizedTime) {
  HasExitTime = true;
  ExitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::WithDuration(float seconds) {
  Duration = seconds;
  return *this;
}

}  // namespace engine
