// The advertising table the service paces ads with: the authored rows, replaced row by row by a
// valid remote table, and the name of the shared counter. A bad remote table changes nothing.
#pragma once
#include <map>
#include <string>

#include "Services/Ads/ListEventsAds.h"

namespace Korrin::Ads {

class EventsTimesToShowAds {
public:
  /// The rows in force (the authored ones until a remote table is loaded).
  ListEventsAds EventsToShowAdsGroup;
  /// The preference key of the shared counter.
  std::string playerPrefName = "FrecuencyCounterAds";
  /// The rows by event, rebuilt from the group.
  std::map<EventsToShowAds, EventAds> DictionaryEventAds;
  /// The authored table as JSON text (also the remote key's default).
  std::string _jsonDefaultString;

  /// A table authored with these rows.
  static EventsTimesToShowAds Authored(ListEventsAds rows);
  /// Rebuilds DictionaryEventAds from the group; a repeated event keeps its first row.
  void BuildDictionary();
  /// The row of an event, or nullptr when the table has none.
  const EventAds* Find(EventsToShowAds e) const;
  /// Loads a remote table: its rows replace those of the same events; false, with one logged
  /// line and nothing changed, when the text is not a valid table.
  bool LoadRemote(const std::string& text);
};

}  // namespace Korrin::Ads
