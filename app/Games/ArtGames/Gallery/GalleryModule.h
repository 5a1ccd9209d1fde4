// The run-long record of one gallery kind (colouring, decorating): which category to show, its
// loaded pictures with the thumbnails of saved drawings, and the stored last category.
#pragma once
#include <memory>
#include <string>

#include "Games/ArtGames/Draw/CategoryIds.h"

namespace Merrowind::ArtGames {

class GalleryData;

class GalleryModule {
public:
  /// Preference key (int) of the last chosen category.
  static constexpr const char* LASTGALLERY = "LASTGALLERYTYPE";
  /// Appended to a picture's Id for its saved thumbnail.
  static constexpr const char* MINI_SUFFIX = "_mini.png";

  CategoryIds idSelected = CategoryIds::Artic;
  std::shared_ptr<ArtGames::GalleryData> GalleryData;
  /// Take idSelected from the stored key when a screen starts.
  bool NeedLoadLastGallery = false;
  /// Resource folder of the galleries; a gallery is this + category name + "Gallery".
  std::string GalleryFolder = "Galleries/";

  /// The record of a gallery kind ("Paint", "Decorar"), made on first use and kept for the run.
  static std::shared_ptr<GalleryModule> ForKind(const std::string& kind);

  /// When NeedLoadLastGallery: idSelected = the stored category (0 when absent or unknown).
  void LoadLastGallery();
  /// Loads idSelected's gallery into GalleryData; logs "Gallery null " when it is missing.
  void LoadGallery();
  /// Gives every picture its saved thumbnail (none when there is no readable file) and drops
  /// any full saved drawing still held.
  void LoadSaveDraws();
  /// Stores idSelected under LASTGALLERY.
  void SaveGallery();
  /// The saved thumbnail file of the picture id in the selected category.
  std::string MiniPath(const std::string& id) const;
};

}  // namespace Merrowind::ArtGames
