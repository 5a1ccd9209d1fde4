/*
 * Steps enrolled animators by index through one shared list of raw pointers, so that enrolling or
 * withdrawing from inside an animator's update cannot disturb the pass.
 */
#include "engine/anim/AnimatorManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorManager& AnimatorManager::Main() {
  static AnimatorManager manager;
  return manager;
}

void AnimatorManager::Update() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void AnimatorManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (_updating) return;  // an event handler driving the manager again would recurse
  _updating = true;
  // Animators enrolled during the pass (made by an event) start next frame.
  const size_t n = _animators.size();
  // An index stays valid when a Register during the pass makes the vector reallocate; an iterator
  // would not.
  for (size_t i = 0; i < n; ++i) {
    Animator* a = _animators[i];
    if (!a || a->IsDestroying()) continue;
    a->Update(a->GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
  }
  _updating = false;
  // Slots nulled during the pass go only now, because erasing earlier would shift later animators
  // down and skip one.
  std::erase(_animators, nullptr);
}

void AnimatorManager::Register(Animator* animator) {
  if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end())
    _animators.push_back(animator);
}

void AnimatorManager::Unregister(Animator* animator) {
  auto it = std::find(_animators.begin(), _animators.end(), animator);
  if (it == _animators.end()) return;
  if (_updating) {
    *it = nullptr;
  } else {
    _animators.erase(it);
  }
}

// Leaves out nulled slots, so a withdrawal made during the pass shows in the count at once.
size_t AnimatorManager::Count() const {
  return static_cast<size_t>(
      std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
