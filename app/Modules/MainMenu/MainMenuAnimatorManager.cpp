/*
 * Registers the end of the intro as a named operation; when it runs, this object's own animator
 * stops before the listed ones start.
 */
#include "Modules/MainMenu/MainMenuAnimatorManager.h"

#include "engine/anim/Animator.h"

namespace Merrowind {

void MainMenuAnimatorManager::Awake() {
  _myAnim = GetComponent<engine::Animator>();
  RegisterOperation("OnFinishAnimation", [this](const engine::MessageArg&) { OnFinishAnimation(); });
}

void MainMenuAnimatorManager::OnFinishAnimation() {
  if (_myAnim) _myAnim->SetEnabled(false);
  for (auto& a : _animators) {
    if (a) a->SetEnabled(true);
  }
}

}  // namespace Merrowind
