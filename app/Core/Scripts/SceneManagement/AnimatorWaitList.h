// Keeps a list of animators frozen until the curtain has opened over the scene.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class AnimatorWaitList : public engine::Component {
public:
  std::vector<engine::Ref<engine::Animator>> animators;

  /// Freezes every animator of the list.
  void SlowAll();
  /// Lets every animator of the list run.
  void PlayAnimator();
  /// Replaces the list with every animator of the loaded scene.
  void Fill();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind
