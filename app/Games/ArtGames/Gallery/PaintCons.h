// Preference keys the colouring screens share.
#pragma once

namespace Merrowind::ArtGames {

struct PaintCons {
  /// The category carousel's page (int).
  static constexpr const char* PAINT_CURRENT_GALLERY_INDEX = "PaintCurrentGalleryIndex";
};

}  // namespace Merrowind::ArtGames
