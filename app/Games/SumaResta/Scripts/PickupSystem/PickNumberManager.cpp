/*
 * Creates the draggable number copies and raises the hasOne flag, which NumberBtn checks before it
 * asks for a copy and NumberDraggable::OnEndDrag lowers again.
 */
#include "Games/SumaResta/Scripts/PickupSystem/PickNumberManager.h"

#include "Games/SumaResta/Scripts/PickupSystem/NumberDraggable.h"
#include "engine/core/GameObject.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void PickNumberManager::Awake() { Instance = this; }

void PickNumberManager::OnDestroy() {
  // Another manager may have taken over Instance by now, and its pointer must survive.
  if (Instance == this) Instance = nullptr;
}

NumberDraggable* PickNumberManager::RequestNumberDraggable() {
  if (!_prefabToDrop) return nullptr;
  GameObject* copy = World::Current()->Instantiate(_prefabToDrop, _parentForPickuNumber.Get());
  auto* draggable = copy ? copy->GetComponent<NumberDraggable>() : nullptr;
  if (draggable) hasOne = true;
  return draggable;
}

}  // namespace Merrowind::Pandelby::SumaResta
