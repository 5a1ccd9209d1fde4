/*
 * Keeps the undo list as a pool and a pointer to the newest entry still in effect; -1 means none.
 * UnDo only hides an object and steps back, so entries above the pointer stay alive until an
 * addition or a deletion discards them.
 */
#include "Games/ArtGames/Draw/History.h"

#include "Games/ArtGames/Draw/IHistoryNumbered.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace Merrowind::ArtGames {

namespace {
void DestroyObject(const History::Element& e) {
  if (e.type == History::EType::Object && e.transform) engine::Destroy(e.transform->GetGameObject());
}
}  // namespace

void History::UnDo() {
  if (pointer < 0 || pointer >= static_cast<int>(pool.size())) return;
  const Element& e = pool[static_cast<size_t>(pointer)];
  if (engine::Transform* t = e.transform.Get()) {
    engine::GameObject* go = t->GetGameObject();
    if (go->IsActiveSelf()) go->SetActive(false);
    if (auto* line = go->GetComponent<engine::LineRenderer>()) line->sortingOrder = e.sortingOrder;
  }
  --pointer;
}

void History::DiscardUndone() {
  // Runs from the end so that erasing does not shift entries still to be visited.
  for (int i = static_cast<int>(pool.size()) - 1; i > pointer; --i) {
    DestroyObject(pool[static_cast<size_t>(i)]);
    pool.erase(pool.begin() + i);
  }
}

void History::AddToPool(Element element) {
  // With A, B, C and two undone, adding D destroys C and B and leaves A, D with the pointer at 1.
  DiscardUndone();
  pointer = static_cast<int>(pool.size());
  pool.push_back(std::move(element));
}

void History::RemoveLastElement() {
  if (pool.empty()) return;
  pool.pop_back();
  --pointer;
}

void History::CleanPool() {
  pool.clear();
  pointer = -1;
}

void History::DeletePointer(int index) {
  if (index < 0 || pointer < 0 || index > pointer || index >= static_cast<int>(pool.size())) return;
  DestroyObject(pool[static_cast<size_t>(index)]);
  pool.erase(pool.begin() + index);
  --pointer;
  DiscardUndone();
  // Erasing moved later entries down by one, so objects that carry their index are told the new
  // one; otherwise a later erase request would name the wrong entry.
  for (size_t i = 0; i < pool.size(); ++i) {
    engine::Transform* t = pool[i].transform.Get();
    if (!t) continue;
    for (auto* numbered : t->GetGameObject()->GetComponents<IHistoryNumbered>())
      numbered->SetHistoryIndex(static_cast<int>(i));
  }
}

}  // namespace Merrowind::ArtGames
