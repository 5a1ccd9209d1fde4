/*
 * Registers two operations by name so that animation events can reach them; the strings must match
 * the names used by the events. One disables just the animator, the other deactivates the whole
 * object.
 */
#include "Core/Scripts/Animations/AnimatorDisableAtEnd.h"

#include "engine/anim/Animator.h"

namespace Merrowind {

void AnimatorDisableAtEnd::Awake() {
  _anim = GetComponent<engine::Animator>();
  RegisterOperation("DisableAnimatorAtEnd", [this](const engine::MessageArg&) { DisableAnimatorAtEnd(); });
  RegisterOperation("DisableObjectAtEnd", [this](const engine::MessageArg&) { DisableObjectAtEnd(); });
}

void AnimatorDisableAtEnd::DisableAnimatorAtEnd() {
  if (_anim) _anim->SetEnabled(false);
}

void AnimatorDisableAtEnd::DisableObjectAtEnd() { GetGameObject()->SetActive(false); }

}  // namespace Merrowind
