// The house network's banner on screen: a strip at the bottom of the safe area promoting one of
// our apps, above the scene and below the curtain.
#pragma once
#include "Services/Ads/HousePromotion.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace Korrin::Ads {

struct HouseBannerView {
  /// Canvas order: above every scene, below the curtain (1000).
  static constexpr int SORTING_ORDER = 900;
  /// Size of the strip, canvas units (a 320x50 banner at 2 pixels per unit on a 720-pixel screen).
  static constexpr engine::Vector2 SIZE{960.0f, 150.0f};

  /// Builds the banner of a promotion, inactive and persistent across scene loads.
  static engine::GameObject* Build(const HousePromotion& promotion, bool isTest);
};

}  // namespace Korrin::Ads
