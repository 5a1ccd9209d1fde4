/*
 * Keeps one shared record per gallery kind and moves its state between the preference store, the
 * resource folder and the saved thumbnails on disk. The selected category names both the resource
 * to load and the folder the thumbnails are read from. So the category has to be settled first,
 * then the gallery loaded, then its thumbnails attached.
 */
#include "Games/ArtGames/Gallery/GalleryModule.h"

#include <filesystem>
#include <map>

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Gallery/GalleryData.h"
#include "engine/core/Log.h"
#include "engine/image/CpuImage.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind::ArtGames {

std::shared_ptr<GalleryModule> GalleryModule::ForKind(const std::string& kind) {
  static std::map<std::string, std::shared_ptr<GalleryModule>> modules;
  // Indexing inserts an empty pointer for a new kind, and the reference lets the next line fill
  // that slot. Kinds match exactly, so "Paint" and "paint" would be two records.
  auto& m = modules[kind];
  if (!m) m = std::make_shared<GalleryModule>();
  return m;
}

void GalleryModule::LoadLastGallery() {
  if (!NeedLoadLastGallery) return;
  const int stored = engine::PreferenceStore::Main().GetInt(LASTGALLERY, 0);
  // A value no category has (an older or damaged store) falls back to the first category.
  const bool known = stored >= 0 && !CategoryIdsName(static_cast<CategoryIds>(stored)).empty();
  idSelected = known ? static_cast<CategoryIds>(stored) : CategoryIds::Artic;
}

void GalleryModule::LoadGallery() {
  GalleryData::RegisterReader();
  GalleryData = engine::Resources::Load<ArtGames::GalleryData>(
      GalleryFolder + std::string(CategoryIdsName(idSelected)) + "Gallery");
  if (!GalleryData) engine::Log::Error("Gallery null ");
}

// For id 7 the path ends in /7_mini.png, under the folder of the category selected at the time of
// the call. Changing idSelected after LoadGallery would look for the loaded pictures in another
// folder.
std::string GalleryModule::MiniPath(const std::string& id) const {
  return engine::Paths::Main().GetDataFolder() + "/" + std::string(CategoryIdsName(idSelected)) + "/" + id +
         MINI_SUFFIX;
}

void GalleryModule::LoadSaveDraws() {
  if (!GalleryData) return;
  for (const auto& draw : GalleryData->Draws) {
    if (!draw) continue;
    // Cleared before the lookup, so a thumbnail whose file is gone or damaged does not linger from
    // an earlier call.
    draw->SavedMinSprite = nullptr;
    draw->SavedMinTexture = nullptr;
    const std::string file = MiniPath(draw->Id);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      // Decoded in full here: a damaged file is skipped now instead of drawing as a blank later.
      if (auto image = engine::CpuImage::LoadFile(file)) {
        draw->SavedMinTexture = engine::Texture::FromPixels(image->GetWidth(), image->GetHeight(),
                                                            image->GetPixels().data(), file);
        draw->SavedMinSprite = engine::Sprite::Create(draw->SavedMinTexture);
      } else {
        engine::Log::Warning("Skipping damaged thumbnail " + file);
      }
    }
    // The gallery only needs thumbnails; full drawings are reloaded by the drawing screen.
    draw->SavedTexture = nullptr;
    draw->SavedSprite = nullptr;
  }
}

void GalleryModule::SaveGallery() {
  auto& prefs = engine::PreferenceStore::Main();
  prefs.SetInt(LASTGALLERY, static_cast<int>(idSelected));
  prefs.Save();
}

}  // namespace Merrowind::ArtGames
