/*
 * Keeps the background layer in step with the pages: placing a page jumps the layer there, while a
 * move records both ends and blends between them.
 */
#include "Core/Scripts/GameSelection/CarrouselGames.h"

namespace Merrowind {

void CarrouselGames::OnPlaced(int i) {
  if (_backgroundTransform) _backgroundTransform->SetLocalPosition({-PageOffset(i), 0.0f, 0.0f});
}

void CarrouselGames::ChangeToinitial() {
  // Takes Count() - 1 steps whatever the current page, so 4 pages give 3 steps.
  for (int i = 0; i < Count() - 1; ++i) Carrousel<CarrouselGamesItem>::ChangePage(false);
  StartMoveToInitial(GetNewPositionByIndex(CurrentIndex));
}

void CarrouselGames::StartMoveToInitial(engine::Vector3 target) {
  StartCoroutine(MoveRoutine(target, TimeToGoInitial));
}

void CarrouselGames::OnMoveBegin(engine::Vector3 target) {
  // The layer heads for the pages' target x.
  _moveTarget = target;
  if (_backgroundTransform) _backgroundStart = _backgroundTransform->GetLocalPosition();
}

void CarrouselGames::OnMoveStep(float k) {
  if (!_backgroundTransform) return;
  // From x -1920 to -640, k 0.5 gives -1280.
  engine::Vector3 p = _backgroundStart + (_moveTarget - _backgroundStart) * k;
  p.y = p.z = 0.0f;
  _backgroundTransform->SetLocalPosition(p);
}

}  // namespace Merrowind
