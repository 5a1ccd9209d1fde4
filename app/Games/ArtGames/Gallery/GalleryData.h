// The pictures of one category, in gallery order, as an authored data asset loaded from
// "Galleries/<Category>Gallery". Thumbnails of saved drawings are filled in by GalleryModule.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {
class Sprite;
}

#include "Games/ArtGames/Draw/CategoryIds.h"
#include "Games/ArtGames/Draw/DrawData.h"

namespace Merrowind::ArtGames {

class GalleryData {
public:
  CategoryIds id = CategoryIds::Free;
  std::vector<std::shared_ptr<DrawData>> Draws;
  /// A small copy of each picture for the gallery's slots, in the order of Draws (null where a
  /// picture has none): showing full pages would decode every page of every category browsed.
  std::vector<std::shared_ptr<engine::Sprite>> Previews;

  /// What the gallery shows for picture i before it is saved: its preview, else its page.
  std::shared_ptr<engine::Sprite> PreviewOf(size_t i) const;

  /// Reads {"id": "Sea", "Draws": [DrawData... with an optional "Preview" sprite path]}; every
  /// picture takes the gallery's category.
  static std::shared_ptr<GalleryData> FromJson(const nlohmann::json& j);
  /// Makes galleries loadable with Resources::Load (idempotent).
  static void RegisterReader();
};

}  // namespace Merrowind::ArtGames
