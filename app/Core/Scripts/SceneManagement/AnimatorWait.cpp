/*
 * Stops the animator on waking and restarts it when the curtain reports that it is open.
 */
#include "Core/Scripts/SceneManagement/AnimatorWait.h"

#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "engine/anim/Animator.h"

namespace Merrowind {

void AnimatorWait::Awake() {
  animator = GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetSpeed(0.0f);
  // With no curtain in the run the event would not come, so the animator runs at once.
  if (!FadeEffect::Instance) animator->SetSpeed(1.0f);
}

void AnimatorWait::OnEnable() { FadeEffect::TelonIsOpenEvent.Add(this, &AnimatorWait::PlayAnimator); }

void AnimatorWait::OnDisable() { FadeEffect::TelonIsOpenEvent.Remove(this, &AnimatorWait::PlayAnimator); }

void AnimatorWait::PlayAnimator() {
  if (animator) animator->SetSpeed(1.0f);
}

}  // namespace Merrowind
