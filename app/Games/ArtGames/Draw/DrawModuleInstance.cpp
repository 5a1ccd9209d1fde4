#include "Games/ArtGames/Draw/DrawModuleInstance.h"

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/StampsSprites.h"

namespace Merrowind::ArtGames {

void DrawModuleInstance::Awake() { Instance = this; }

void DrawModuleInstance::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::shared_ptr<StampsSprites> DrawModuleInstance::Stamps() const {
  return _drawModule ? _drawModule->Stamps : nullptr;
}

std::shared_ptr<engine::Sprite> DrawModuleInstance::OriginalSprite() const {
  return _drawModule && _drawModule->Draw ? _drawModule->Draw->Sprite : nullptr;
}

}  // namespace Merrowind::ArtGames
