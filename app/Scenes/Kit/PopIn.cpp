/*
 * Restarts a scale tween on each enable and drops it on disable.
 */
#include "Scenes/Kit/PopIn.h"

#include "engine/tween/Tweens.h"

namespace Merrowind {

void PopIn::OnEnable() {
  engine::Transform* t = GetTransform();
  const float start = delay > 0.0f ? 0.0f : 0.6f;  // a late one waits unseen
  t->SetLocalScale({start, start, 1.0f});
  engine::Tweens::Scale(t, 1.0f, duration).SetEase(engine::Ease::OutBack).SetDelay(delay).SetUpdate(true);
}

void PopIn::OnDisable() {
  // Killed first, so a half-finished tween cannot overwrite the full scale set next.
  engine::Tweens::Kill(GetTransform());
  GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace Merrowind
