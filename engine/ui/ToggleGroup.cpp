/*
 * Holds the member toggles without duplicates and switches them off through their own setters,
 * which call back into AnyTogglesOn during the walk.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(t)) == _toggles.end()) _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also drops references that have gone empty.
  std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Walks a copy, since a setter runs JoinGroup and possibly event listeners, which can change
  // _toggles.
  std::vector<Ref<Toggle>> list = _toggles;
  for (const Ref<Toggle>& r : list) {
    Toggle* t = r.Get();
    if (!t || t == on || !t->IsOn()) continue;
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& r) { return r && r->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Without this, the last toggle switched off would find none on and turn itself back on in Set.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> list = _toggles;
  for (const Ref<Toggle>& r : list) {
    if (!r) continue;
    if (notify) {
      r->SetIsOn(false);
    } else {
      r->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = keep;
}

}  // namespace engine
