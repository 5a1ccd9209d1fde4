// A tween of one value over a duration, the plugin saying which value and how.
// Sequences and the manager drive it through Tween's playhead.
#pragma once
#include <memory>

#include "engine/tween/detail/Tween.h"
#include "engine/tween/detail/TweenPlugin.h"

namespace engine {

class Tweener : public Tween {
public:
  Tweener(std::unique_ptr<TweenPlugin> plugin, float durationSeconds);

  float LoopDuration() const override { return _duration; }

protected:
  void StartValues() override;
  void ApplyLoop(int loop, float progress) override;

private:
  std::unique_ptr<TweenPlugin> _plugin;
  float _duration;  // seconds of one loop
};

}  // namespace engine
