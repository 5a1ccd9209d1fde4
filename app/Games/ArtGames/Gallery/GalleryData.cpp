/*
 * Reads one category's pictures and their small previews from JSON into two parallel lists, and
 * picks between them for display. The gallery's id is read first because each picture is then
 * given it.
 */
#include "Games/ArtGames/Gallery/GalleryData.h"

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<GalleryData> GalleryData::FromJson(const nlohmann::json& j) {
  auto gallery = std::make_shared<GalleryData>();
  gallery->id = ParseCategoryIds(j.value("id", "Free")).value_or(CategoryIds::Free);
  if (auto it = j.find("Draws"); it != j.end() && it->is_array()) {
    for (const auto& entry : *it) {
      auto draw = DrawData::FromJson(entry);
      // The saved files live in the gallery's folder, so a picture cannot belong elsewhere.
      draw->Category = gallery->id;
      gallery->Draws.push_back(std::move(draw));
      const std::string preview = entry.value("Preview", "");
      // A picture without a preview still adds a null here. Skipping it would shift later previews
      // onto the wrong pictures, since both lists share one index.
      gallery->Previews.push_back(preview.empty() ? nullptr
                                                  : engine::Resources::Load<engine::Sprite>(preview));
    }
  }
  return gallery;
}

// An index past the end of both lists gives null, and a list of previews shorter than Draws falls
// back to the page.
std::shared_ptr<engine::Sprite> GalleryData::PreviewOf(size_t i) const {
  if (i < Previews.size() && Previews[i]) return Previews[i];
  return i < Draws.size() && Draws[i] ? Draws[i]->Sprite : nullptr;
}

void GalleryData::RegisterReader() {
  static const bool registered = [] {
    engine::Resources::RegisterReader<GalleryData>(&GalleryData::FromJson);
    return true;
  }();
  (void)registered;
}

}  // namespace Merrowind::ArtGames
