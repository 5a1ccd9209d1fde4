// The property names a clip track can animate and the setters behind them. Transform and activity
// properties are built in; other modules register theirs ("color", "sprite", ...) at start-up.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimValue.h"

namespace engine {

class GameObject;

/// Sets one animated property of an object from a sampled value.
using AnimationSetter = std::function<void(GameObject*, const AnimValue&)>;

/// Built in: "position" (local, Vector3; a Vector2 keeps z), "position.x", "position.y", "position.z",
/// "scale" (local, Vector3, or a float for a uniform scale), "scale.x", "scale.y", "rotation"
/// (local, degrees about z) and "active" (bool, GameObject::SetActive).
class AnimationBindings {
 public:
  /// Makes property animatable through apply, replacing any earlier setter (an empty one removes it).
  /// @warning The setter must not destroy objects nor touch the animator; it runs while a pose is applied.
  static void Register(std::string property, AnimationSetter apply);
  /// The setter of property, or nullptr when nothing registered it; valid for the whole run.
  static const AnimationSetter* Find(const std::string& property);
  /// True when property has a setter.
  static bool IsRegistered(const std::string& property) { return Find(property) != nullptr; }
  /// Every property name that has a setter, sorted.
  static std::vector<std::string> RegisteredProperties();
};

}  // namespace engine
