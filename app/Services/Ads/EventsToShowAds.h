// The advertising moments screens report; the numbers are also the keys of the remote table.
#pragma once
#include <cstdint>

namespace Korrin::Ads {

// The values run from 0 to 16 without gaps, and EventName relies on that by using the value as an
// array index. A new event goes at the end, together with its name in NAMES and a higher
// EVENTS_TO_SHOW_ADS_LAST. Renumbering an existing event would make a remote row pace a different
// moment.
enum class EventsToShowAds : int32_t {
  OpenScene = 0,
  ToposWin = 1,
  SelectSong = 2,
  SonidosCongratulations = 3,
  FormasGeometricasCongratulations = 4,
  SelectStamp = 5,
  MemoryWin = 6,
  SizeCongratulations = 7,
  SumasCongratulations = 8,
  RestasCongratulations = 9,
  AlphabetCongratulations = 10,
  NumbersCongratulations = 11,
  ColoresCongratulations = 12,
  FroggyCongratulations = 13,
  PuzzleClasicCongratulations = 14,
  LaberintosWin = 15,
  GiftsCongratulations = 16,
};

/// The highest event value.
constexpr int32_t EVENTS_TO_SHOW_ADS_LAST = 16;

/// The event's name as the code spells it ("OpenScene"); "Unknown" outside the enumeration.
inline const char* EventName(EventsToShowAds e) {
  // Follows the order of the enum: SelectSong is 2, so its name is NAMES[2]. The array takes its
  // length from the list, so the compiler reports neither a missing nor a swapped name.
  static constexpr const char* NAMES[] = {"OpenScene",
                                          "ToposWin",
                                          "SelectSong",
                                          "SonidosCongratulations",
                                          "FormasGeometricasCongratulations",
                                          "SelectStamp",
                                          "MemoryWin",
                                          "SizeCongratulations",
                                          "SumasCongratulations",
                                          "RestasCongratulations",
                                          "AlphabetCongratulations",
                                          "NumbersCongratulations",
                                          "ColoresCongratulations",
                                          "FroggyCongratulations",
                                          "PuzzleClasicCongratulations",
                                          "LaberintosWin",
                                          "GiftsCongratulations"};
  const auto i = static_cast<int32_t>(e);
  // Both bounds are tested before the array is read, because a number cast to the enum can hold
  // any int32_t: 16 gives "GiftsCongratulations", while 17 and -1 give "Unknown".
  return i >= 0 && i <= EVENTS_TO_SHOW_ADS_LAST ? NAMES[i] : "Unknown";
}

}  // namespace Korrin::Ads
