// A set of toggles of which at most one is on (radio buttons); toggles join it while enabled.
// Drawing and clicks are the toggles' own.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
  /// Lets the last toggle that is on be switched off.
  bool allowSwitchOff = false;

  /// Turns the others off when toggle turns on.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  /// Turns every toggle off (allowed even without allowSwitchOff).
  void SetAllTogglesOff(bool notify = true);

private:
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
