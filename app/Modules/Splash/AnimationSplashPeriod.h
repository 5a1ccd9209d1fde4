// A dated intro animation: the item the splash shows while its period is active.
#pragma once
#include "Modules/Splash/EventPeriod.h"
#include "engine/core/Ref.h"

namespace Merrowind {

class AnimationSplashItem;

struct AnimationSplashPeriod {
  EventPeriod Period;
  engine::Ref<AnimationSplashItem> AnimationItem;
};

}  // namespace Merrowind
