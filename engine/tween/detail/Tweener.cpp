/*
 * Turns the loop index and linear progress handed down by Tween into an eased value that the
 * plugin writes.
 */
#include "engine/tween/detail/Tweener.h"

#include <algorithm>

namespace engine {

Tweener::Tweener(std::unique_ptr<TweenPlugin> plugin, float durationSeconds)
    : _plugin(std::move(plugin)), _duration(std::max(0.0f, durationSeconds)) {}

void Tweener::StartValues() {
  if (!TargetDead()) _plugin->Capture(IsRelative(), IsFrom());
}

void Tweener::ApplyLoop(int loop, float progress) {
  if (TargetDead()) return;  // never touch what has gone
  const LoopType type = GetLoopType();
  // Odd loops run in reverse under Yoyo: loop 1 at progress 0.25 is eased at t = 0.75.
  const bool backwards = type == LoopType::Yoyo && loop % 2 == 1;
  const float t = backwards ? 1.0f - progress : progress;
  _plugin->Apply(EaseAt(t), type == LoopType::Incremental ? loop : 0);
}

}  // namespace engine
