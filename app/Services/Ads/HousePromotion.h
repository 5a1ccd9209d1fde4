// The apps our own house-ad network promotes: name, one-line pitch, art set and store id.
#pragma once
#include <array>

namespace Korrin::Ads {

struct HousePromotion {
  const char* Name;
  const char* Tagline;
  /// Index of the art under "Ads/" (Backdrop<n>, Icon<n>, Hero<n>).
  int Art;
  const char* PackageId;
};

/// Every promotion, in the order the network serves them.
inline const std::array<HousePromotion, 4>& HousePromotions() {
  static const std::array<HousePromotion, 4> all = {{
      {"Pandelby Paint", "Draw, colour and stick stickers!", 0, "app.pandelby.paint"},
      {"Pandelby Puzzles", "Puzzles that grow with your child", 1, "app.pandelby.puzzles"},
      {"Pandelby Music", "Play a piano, drums and songs", 2, "app.pandelby.music"},
      {"Pandelby Dinos", "Meet friendly dinosaurs", 3, "app.pandelby.dinos"},
  }};
  return all;
}

}  // namespace Korrin::Ads
