// One row of the advertising table: on which count of the shared counter an event shows an
// interstitial and on which the banner (0 = never).
#pragma once
#include "Services/Ads/EventsToShowAds.h"

namespace Korrin::Ads {

struct EventAds {
  EventsToShowAds EventType = EventsToShowAds::OpenScene;
  int TimesToShowInterstittial = 0;
  int TimesToShowBanner = 0;

  bool operator==(const EventAds&) const = default;
};

}  // namespace Korrin::Ads
