#include "Games/ArtGames/Draw/DrawArea.h"

#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/Tool.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace Merrowind::ArtGames {

void DrawArea::Awake() { DrawingContents = GetComponentInChildren<ArtGames::DrawingContents>(true); }

void DrawArea::OnPointerEnter(engine::PointerEventData&) { _pointerInDrawArea = true; }

void DrawArea::OnPointerExit(engine::PointerEventData&) {
  _pointerInDrawArea = false;
  if (!_clickDownOnDrawArea) _interactable = false;
}

void DrawArea::OnPointerDown(engine::PointerEventData&) {
  // A press here is over the area even if no enter came before it.
  _pointerInDrawArea = true;
  _clickDownOnDrawArea = true;
  _interactable = true;
}

void DrawArea::OnPointerUp(engine::PointerEventData&) { _clickDownOnDrawArea = false; }

void DrawArea::LateUpdate() {
  // The mouse counts as the first touch when no finger is down.
  if (engine::Input::TouchCount() == 0) return;
  const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
  if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return;
  if (Tool::CurrentToolType == EnumTools::Sticker) {
    _interactable = true;
  } else {
    _interactable = false;
    if (DrawToolManager::Instance) DrawToolManager::Instance->ShowToolbars(true);
  }
}

}  // namespace Merrowind::ArtGames
