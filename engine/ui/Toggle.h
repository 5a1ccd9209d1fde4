// An on/off control: a click flips isOn, shows or hides its check graphic and raises
// onValueChanged; keeping one on among several is ToggleGroup's job.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// A check box or radio button.
class Toggle : public Selectable, public IPointerClickHandler {
public:
  /// Shown while on (the check mark).
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  /// Raised with the new value whenever it changes.
  Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  /// Sets the value, raising onValueChanged when it changes.
  void SetIsOn(bool on);
  /// Sets the value without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& eventData) override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void Set(bool on, bool notify);
  void JoinGroup();  // follows changes of group
  bool _isOn = true;
  Ref<ToggleGroup> _joined;
};

}  // namespace engine
