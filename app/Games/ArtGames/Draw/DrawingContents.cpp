/*
 * Hands out rising sorting orders and records finished objects in the History beside it. An order
 * can be taken ahead of the record, as strokes do, or together with it.
 */
#include "Games/ArtGames/Draw/DrawingContents.h"

#include "Games/ArtGames/Draw/History.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Merrowind::ArtGames {

void DrawingContents::Awake() {
  _history = GetComponent<History>();
  // Covers an object set up without a History.
  if (!_history) _history = gameObject().AddComponent<History>();
}

void DrawingContents::AddObjectToHistory(engine::Transform* obj) {
  AddObjectToHistory(obj, IncreaseSortingOrder());
}

void DrawingContents::AddObjectToHistory(engine::Transform* obj, int sortingOrder) {
  if (!_history) return;
  _history->AddToPool({History::EType::Object, obj, engine::Color::Clear(), sortingOrder});
}

int DrawingContents::IncreaseSortingOrder() { return ++currentSortingOrder; }

void DrawingContents::ReleaseSortingOrder(int sortingOrder) {
  // Only the newest order can be returned: with 5 current, releasing 5 goes back to 4, while
  // releasing 4 changes nothing, since 5 is in use.
  if (sortingOrder == currentSortingOrder) --currentSortingOrder;
}

void DrawingContents::CleanAll() {
  // Strokes may live under another parent than this one: their history entries find them.
  if (_history) {
    // This must come before CleanPool, which forgets the transforms without destroying their
    // objects.
    for (const auto& e : _history->pool)
      if (e.transform) engine::Destroy(e.transform->GetGameObject());
    _history->CleanPool();
  }
  CleanChilds();
  currentSortingOrder = 0;
}

void DrawingContents::CleanChilds() {
  engine::Transform* t = GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) engine::Destroy(t->GetChild(i)->GetGameObject());
}

}  // namespace Merrowind::ArtGames
