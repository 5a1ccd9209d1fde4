/*
 * Creates draggable copies from the prefab and raises hasOne, which AnswerDraggable lowers when
 * its drag ends.
 */
#include "Games/Learning/Core/Scripts/Pickup/PickAnswerManager.h"

#include "Games/Learning/Core/Scripts/Pickup/AnswerDraggable.h"
#include "engine/core/GameObject.h"

namespace Merrowind::Learning {

void PickAnswerManager::Awake() {
  Instance = this;
  hasOne = false;
}

void PickAnswerManager::OnDestroy() {
  // Leaves the pointer alone if another manager has since taken it over.
  if (Instance == this) Instance = nullptr;
}

AnswerDraggable* PickAnswerManager::RequestNumberDraggable() {
  if (!_prefabToDrop) return nullptr;
  engine::GameObject* go = engine::Instantiate(_prefabToDrop, _parentPickeable.Get());
  if (!go) return nullptr;
  // Set only once a copy exists, so a failed request leaves the flag unchanged.
  hasOne = true;
  return go->GetComponent<AnswerDraggable>();
}

}  // namespace Merrowind::Learning
