/*
 * The setters and a click all funnel into Set, which stores the value, lets the group switch its
 * other members off, then updates the graphic and raises the event. Membership follows the group
 * field by comparing it with _joined on enable, on each update and in Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  JoinGroup();
  if (graphic) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnDisable() {
  if (_joined) _joined->UnregisterToggle(this);
  _joined = nullptr;
  Selectable::OnDisable();
}

void Toggle::JoinGroup() {
  if (_joined.Get() == group.Get()) return;
  if (_joined) _joined->UnregisterToggle(this);
  _joined = group;
  if (_joined) _joined->RegisterToggle(this);
}

void Toggle::Update() {
  Selectable::Update();
  JoinGroup();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  JoinGroup();
  const bool was = _isOn;
  // Stored before the group is told: the toggles it switches off ask AnyTogglesOn, and unless they
  // found this one on they would turn themselves back on.
  _isOn = on;
  // In a group, turning on turns the others off, and the last one on stays on unless allowed off.
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      // If A alone is on, SetIsOn(false) on A lands here, puts it back on and returns below
      // without an event.
      _isOn = true;
      group->NotifyToggleOn(this, notify);
    }
  }
  if (_isOn == was) return;
  if (graphic) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
  if (notify) onValueChanged.Raise(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

}  // namespace engine
