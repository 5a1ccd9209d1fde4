/*
 * Does for a whole list what AnimatorWait does for one animator: speed 0 on waking, speed 1 on the
 * curtain's open event, or at once if there is no curtain.
 */
#include "Core/Scripts/SceneManagement/AnimatorWaitList.h"

#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace Merrowind {

void AnimatorWaitList::Awake() {
  SlowAll();
  if (!FadeEffect::Instance) PlayAnimator();
}

void AnimatorWaitList::OnEnable() { FadeEffect::TelonIsOpenEvent.Add(this, &AnimatorWaitList::PlayAnimator); }

void AnimatorWaitList::OnDisable() {
  FadeEffect::TelonIsOpenEvent.Remove(this, &AnimatorWaitList::PlayAnimator);
}

void AnimatorWaitList::SlowAll() {
  for (auto& a : animators) {
    if (a) a->SetSpeed(0.0f);
  }
}

void AnimatorWaitList::PlayAnimator() {
  for (auto& a : animators) {
    if (a) a->SetSpeed(1.0f);
  }
}

// Only collects from the active scene's roots; the animators found keep their speed until SlowAll
// or PlayAnimator runs.
void AnimatorWaitList::Fill() {
  animators.clear();
  engine::World* world = engine::World::Current();
  for (engine::GameObject* root : world->GetRoots(world->GetActiveScene())) {
    for (engine::Animator* a : root->GetComponentsInChildren<engine::Animator>(true)) animators.emplace_back(a);
  }
}

}  // namespace Merrowind
