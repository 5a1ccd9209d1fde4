// The drawing screen's handle on its mode's DrawModule: the picture, its sticker set and page, and
// the saved drawing on disk (load, delete). Capturing and writing drawings is the snapshot code's.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace Merrowind::ArtGames {

class DrawModule;
class StampsSprites;

class DrawModuleInstance : public engine::Component {
public:
  static inline DrawModuleInstance* Instance = nullptr;

  std::shared_ptr<ArtGames::DrawModule> _drawModule;

  const std::shared_ptr<ArtGames::DrawModule>& DrawModule() const { return _drawModule; }
  /// The module's sticker set; none without a module.
  std::shared_ptr<StampsSprites> Stamps() const;
  /// The picture's page; none without a module or picture.
  std::shared_ptr<engine::Sprite> OriginalSprite() const;

  /// Loads the saved drawing into the picture's SavedSprite and SavedTexture; none when there is
  /// no readable file (both slots then cleared).
  std::shared_ptr<engine::Sprite> GetSaveSprite();
  /// Loads the saved drawing into SavedSprite only (cleared when there is no readable file).
  void DrawModuleLoad();
  /// Drops the saved drawing and thumbnail from the picture and deletes both files if present.
  void DeleteDraw();

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::ArtGames
