// The drawing screen's handle on its mode's DrawModule: the picture, its sticker set and page.
// Loading, saving and deleting drawings are added by the snapshot code.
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

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::ArtGames
