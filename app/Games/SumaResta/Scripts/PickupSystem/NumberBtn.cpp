/*
 * Forwards a finger's press, drag and release to a number copy requested from PickNumberManager.
 * OnPointerDown creates the copy and keeps it in _numberDraggable; the later handlers do nothing
 * when no copy was made. The picker's hasOne is shared by the buttons, so a press is ignored while
 * another copy is out.
 */
#include "Games/SumaResta/Scripts/PickupSystem/NumberBtn.h"

#include "Games/SumaResta/Scripts/PickupSystem/NumberDraggable.h"
#include "Games/SumaResta/Scripts/PickupSystem/PickNumberManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void NumberBtn::Awake() {
  _btn = GetComponent<Button>();
  _numberText = GetComponentInChildren<Text>(true);
}

void NumberBtn::SetupNumberValue(int value) {
  NumberValue = value;
  if (_numberText) _numberText->text = std::to_string(value);
}

void NumberBtn::OnPointerDown(PointerEventData&) {
  PickNumberManager* picker = PickNumberManager::Instance;
  if (!picker || picker->hasOne) return;
  NumberDraggable* copy = picker->RequestNumberDraggable();
  if (!copy) return;
  copy->SetNumber(NumberValue);
  // The copy has to start on the button, since OnDrag only adds movement to its position.
  copy->PlaceAt(GetTransform()->GetPosition());
  _numberDraggable = copy;
}

void NumberBtn::OnBeginDrag(PointerEventData&) {
  if (_numberDraggable) _numberDraggable->OnBeginDrag();
}

void NumberBtn::OnDrag(PointerEventData& eventData) {
  if (_numberDraggable) _numberDraggable->OnDrag(eventData.delta);
}

void NumberBtn::OnEndDrag(PointerEventData& eventData) { Release(eventData); }

void NumberBtn::OnPointerUp(PointerEventData& eventData) { Release(eventData); }

void NumberBtn::Release(PointerEventData& eventData) {
  NumberDraggable* copy = _numberDraggable.Get();
  // Both OnPointerUp and OnEndDrag lead here. Clearing the field before the copy's OnEndDrag makes
  // the second call find nothing, so the number is dropped once whichever event comes first.
  _numberDraggable = nullptr;
  if (copy) copy->OnEndDrag(eventData);
}

}  // namespace Merrowind::Pandelby::SumaResta
