// Templates for the services: the persistent advertising service and cloud services (for the
// splash's list of managers), the one-line advertising hook and consent check a screen carries.
#pragma once
#include "Services/Ads/ListEventsAds.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Korrin::Ads {
class ShowAdsInScene;
}
namespace Korrin::Consent {
class ConsentController;
}

namespace Merrowind {

struct ServicePrefabs {
  /// The advertising service with its network chooser and the authored advertising table.
  static engine::GameObject* AdsService(engine::Transform* parent);
  /// The cloud services with the remote-configuration checker and its authored default ids.
  static engine::GameObject* CloudServices(engine::Transform* parent);
  /// The advertising hook of a screen: counts its opening and reports it.
  static Korrin::Ads::ShowAdsInScene* AdsHook(engine::Transform* parent, bool showInterstitial = true,
                                              bool showBanner = false);
  /// The consent check of a screen, run when the curtain has opened on it.
  static Korrin::Consent::ConsentController* Consent(engine::Transform* parent);
  /// The authored advertising table.
  static Korrin::Ads::ListEventsAds AuthoredAdsTable();
  /// Creates the two services when the splash has not (a scene started on its own).
  static void StartServicesIfMissing();
};

}  // namespace Merrowind
