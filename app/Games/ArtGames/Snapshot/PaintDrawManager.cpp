/*
 * Fills two renderers from the module holder when the screen opens, and takes the saved drawing
 * off again when it is thrown away. The holder supplies the saved and the original sprite, and
 * ShowOn fits each into the same page size so that the two line up. The drawing's category decides
 * whether the saved drawing also replaces the page picture.
 */
#include "Games/ArtGames/Snapshot/PaintDrawManager.h"

#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Merrowind::ArtGames {

void PaintDrawManager::Awake() { Instance = this; }

void PaintDrawManager::OnDestroy() {
  // Another manager may have taken the slot by now, and its entry has to stay.
  if (Instance == this) Instance = nullptr;
}

DrawModuleInstance* PaintDrawManager::Holder() const {
  return _drawModuleInstance ? _drawModuleInstance.Get() : DrawModuleInstance::Instance;
}

void PaintDrawManager::ShowOn(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Sprite> sprite,
                              engine::Vector2 size) {
  if (!renderer) return;
  renderer->sprite = std::move(sprite);
  if (!renderer->sprite) return;
  const engine::Rect bounds = renderer->sprite->GetBounds();
  // Keeps the divisions below from meeting a sprite of no size.
  if (bounds.width <= 0 || bounds.height <= 0) return;
  // A 6 by 4.15 sprite on a 12 by 8.3 page is scaled by 2 both ways; with a bottom-left pivot its
  // centre (3, 2.075) then moves it to (-6, -4.15).
  const float sx = size.x / bounds.width, sy = size.y / bounds.height;
  engine::Transform* t = renderer->GetTransform();
  t->SetLocalScale({sx, sy, 1.0f});
  // Whatever the pivot, the picture's centre lands on the parent's origin.
  const engine::Vector2 centre = bounds.Center();
  t->SetLocalPosition({-centre.x * sx, -centre.y * sy, t->GetLocalPosition().z});
}

void PaintDrawManager::Start() {
  DrawModuleInstance* holder = Holder();
  std::shared_ptr<engine::Sprite> saved = holder ? holder->GetSaveSprite() : nullptr;
  ShowOn(_lastImage.Get(), saved, pageSize);
  const auto& module = holder ? holder->DrawModule() : nullptr;
  const bool decorating = module && module->Draw && module->Draw->Category == CategoryIds::Decoring;
  ShowOn(_originalImage.Get(), decorating && saved ? saved : (holder ? holder->OriginalSprite() : nullptr),
         pageSize);
}

void PaintDrawManager::DeleteDraw() {
  ShowOn(_lastImage.Get(), nullptr, pageSize);
  DrawModuleInstance* holder = Holder();
  if (holder) holder->DeleteDraw();
  const auto& module = holder ? holder->DrawModule() : nullptr;
  // Start puts the saved drawing in the page picture only when decorating, so only there is the
  // original put back, after the holder has deleted the drawing.
  if (module && module->Draw && module->Draw->Category == CategoryIds::Decoring)
    ShowOn(_originalImage.Get(), holder->OriginalSprite(), pageSize);
  if (_drawArea && _drawArea->DrawingContents) _drawArea->DrawingContents->CleanAll();
}

}  // namespace Merrowind::ArtGames
