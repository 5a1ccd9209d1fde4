// The advertising moments screens report; the numbers are also the keys of the remote table.
#pragma once
#include <cstdint>

namespace Korrin::Ads {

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

}  // namespace Korrin::Ads
