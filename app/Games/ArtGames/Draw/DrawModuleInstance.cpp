/*
 * Gives the drawing screen access to its mode's record through _drawModule and moves the saved
 * drawing between disk and the picture's slots. The loaders and DeleteDraw write into the shared
 * DrawData, so whoever holds the same picture sees the change. Without a module or a picture these
 * calls do nothing or return null.
 */
#include "Games/ArtGames/Draw/DrawModuleInstance.h"

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "Games/ArtGames/Snapshot/FileSystem.h"
#include "engine/render/Sprite.h"

namespace Merrowind::ArtGames {

void DrawModuleInstance::Awake() { Instance = this; }

void DrawModuleInstance::OnDestroy() {
  // Another instance may have registered itself in the meantime, so an instance clears only its
  // own registration.
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<StampsSprites> DrawModuleInstance::Stamps() const {
  return _drawModule ? _drawModule->Stamps : nullptr;
}

std::shared_ptr<engine::Sprite> DrawModuleInstance::OriginalSprite() const {
  return _drawModule && _drawModule->Draw ? _drawModule->Draw->Sprite : nullptr;
}

std::shared_ptr<engine::Sprite> DrawModuleInstance::GetSaveSprite() {
  if (!_drawModule || !_drawModule->Draw) return nullptr;
  DrawData& draw = *_drawModule->Draw;
  draw.SavedSprite = FileSystem::LoadSpriteFromTexture(_drawModule->FilePath());
  draw.SavedTexture = draw.SavedSprite ? draw.SavedSprite->GetTexture() : nullptr;
  return draw.SavedSprite;
}

void DrawModuleInstance::DrawModuleLoad() {
  if (!_drawModule || !_drawModule->Draw) return;
  _drawModule->Draw->SavedSprite = FileSystem::LoadSpriteFromTexture(_drawModule->FilePath());
}

void DrawModuleInstance::DeleteDraw() {
  // This check also keeps the path getters from handing an empty path to DeleteFile below.
  if (!_drawModule || !_drawModule->Draw) return;
  DrawData& draw = *_drawModule->Draw;
  draw.SavedTexture = nullptr;
  draw.SavedSprite = nullptr;
  draw.SavedMinTexture = nullptr;
  draw.SavedMinSprite = nullptr;
  FileSystem::DeleteFile(_drawModule->FilePath());
  FileSystem::DeleteFile(_drawModule->FilePathMini());
}

}  // namespace Merrowind::ArtGames
