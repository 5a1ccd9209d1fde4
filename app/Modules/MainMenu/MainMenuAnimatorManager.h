// Holds the menu's idle animations back until its intro has played.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class MainMenuAnimatorManager : public engine::Component {
public:
  std::vector<engine::Ref<engine::Animator>> _animators;

  /// Called by the event at the end of the intro: stops the intro, starts the idle animators.
  void OnFinishAnimation();

protected:
  void Awake() override;

private:
  engine::Animator* _myAnim = nullptr;
};

}  // namespace Merrowind
