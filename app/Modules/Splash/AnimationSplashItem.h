// One intro animation of the splash: an object tree kept inactive until it is shown.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind {

class AnimationSplashItem : public engine::Component {
public:
  void Show();
  void Hide();
};

}  // namespace Merrowind
