// Keeps a scene's animations frozen until the curtain has opened over the scene.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class AnimatorWait : public engine::Component {
public:
  engine::Animator* animator = nullptr;

  /// Lets the animator run.
  void PlayAnimator();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind
