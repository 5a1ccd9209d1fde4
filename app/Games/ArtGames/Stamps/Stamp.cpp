/*
 * Keeps a stamp and its on-screen handler in step: they are shown, hidden and destroyed together.
 * Setup has to come before SetStampHandler, which uses the stamp's parent canvas and position to
 * place the handler. An erase request from the handler hides both and is then reported to
 * DrawToolManager.
 */
#include "Games/ArtGames/Stamps/Stamp.h"

#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Stamps/StampHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Merrowind::ArtGames {

void Stamp::Setup(engine::Transform* parent, engine::Vector3 position) {
  GetTransform()->SetParent(parent, false);
  // Set after the parent, because changing the parent with false does not keep the old world
  // position.
  GetTransform()->SetPosition(position);
}

void Stamp::SetStampHandler(StampHandler* handler) {
  // Unsubscribes from the previous handler, so it can no longer erase this stamp.
  if (StampHandler* old = _stampHandler.Get()) old->EraserEvent.RemoveAll(this);
  _stampHandler = handler;
  if (!handler) return;
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  const engine::Camera* camera = canvas ? canvas->GetEventCamera() : nullptr;
  handler->MoveToScreenPoint(engine::RectTransformUtility::WorldToScreenPoint(camera, GetTransform()->GetPosition()));
  handler->EraserEvent.Add([this] { OnEraser(); }, this);
}

void Stamp::OnEraser() {
  if (StampHandler* handler = _stampHandler.Get()) handler->GetGameObject()->SetActive(false);
  GetGameObject()->SetActive(false);
  // Passes the stamp's sorting order, which tells the manager which entry was erased.
  if (DrawToolManager::Instance) DrawToolManager::Instance->OnEraserStamp(sortingOrder);
}

void Stamp::OnEnable() {
  if (StampHandler* handler = _stampHandler.Get()) handler->GetGameObject()->SetActive(true);
}

void Stamp::OnDisable() {
  // Undone: the picture goes with its entry.
  if (StampHandler* handler = _stampHandler.Get()) handler->GetGameObject()->SetActive(false);
}

void Stamp::OnDestroy() {
  if (StampHandler* handler = _stampHandler.Get()) {
    // The callback captures this, so it must be gone before the stamp is.
    handler->EraserEvent.RemoveAll(this);
    engine::Destroy(handler->GetGameObject());
  }
}

}  // namespace Merrowind::ArtGames
