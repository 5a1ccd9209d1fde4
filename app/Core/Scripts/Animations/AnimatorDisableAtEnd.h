// Lets an animation switch off its own animator, or its whole object, when it ends.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class AnimatorDisableAtEnd : public engine::Component {
public:
  /// Called by an animation event: stops the animator where it is.
  void DisableAnimatorAtEnd();
  /// Called by an animation event: hides the object.
  void DisableObjectAtEnd();

protected:
  void Awake() override;

private:
  engine::Animator* _anim = nullptr;
};

}  // namespace Merrowind
