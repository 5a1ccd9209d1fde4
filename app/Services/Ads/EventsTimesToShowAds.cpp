/*
 * Keeps the advertising rows in two forms: a list, which is the source, and a map by event, which
 * answers lookups. Authoring and remote loading change the list and then rebuild the map. A direct
 * edit of the list therefore stays invisible to Find until BuildDictionary runs.
 */
#include "Services/Ads/EventsTimesToShowAds.h"

#include "engine/core/Log.h"

namespace Korrin::Ads {

EventsTimesToShowAds EventsTimesToShowAds::Authored(ListEventsAds rows) {
  EventsTimesToShowAds t;
  t.EventsToShowAdsGroup = std::move(rows);
  // Taken once from the authored rows; LoadRemote leaves it alone, so it does not follow remote
  // changes.
  t._jsonDefaultString = t.EventsToShowAdsGroup.ToJson();
  t.BuildDictionary();
  return t;
}

void EventsTimesToShowAds::BuildDictionary() {
  DictionaryEventAds.clear();
  for (const auto& e : EventsToShowAdsGroup.EventsFrequency) DictionaryEventAds.emplace(e.EventType, e);
}

// The pointer leads into the map, which BuildDictionary clears, so do not keep it across a
// LoadRemote.
const EventAds* EventsTimesToShowAds::Find(EventsToShowAds e) const {
  auto it = DictionaryEventAds.find(e);
  return it == DictionaryEventAds.end() ? nullptr : &it->second;
}

bool EventsTimesToShowAds::LoadRemote(const std::string& text) {
  std::string error;
  auto remote = ListEventsAds::Parse(text, error);
  if (!remote) {
    engine::Log::Warning("Remote \"AdsFrequency\" ignored, the authored table stays in force: " + error);
    return false;
  }
  // Row by row: events the remote table leaves out keep their authored pacing.
  for (const auto& row : remote->EventsFrequency) {
    bool replaced = false;
    // The loop runs on after a match, so repeated rows of one event are all overwritten alike.
    for (auto& mine : EventsToShowAdsGroup.EventsFrequency) {
      if (mine.EventType == row.EventType) {
        mine = row;
        replaced = true;
      }
    }
    if (!replaced) EventsToShowAdsGroup.EventsFrequency.push_back(row);
  }
  BuildDictionary();
  return true;
}

}  // namespace Korrin::Ads
