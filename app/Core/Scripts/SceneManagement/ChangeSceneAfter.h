// Raises its authored callbacks once, a few seconds after its first frame.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merrowind {

class ChangeSceneAfter : public engine::Component {
public:
  /// Seconds to wait after the first frame.
  float time = 1.0f;
  engine::Event<> event_to_trigger;

protected:
  void Start() override;

private:
  engine::Routine WaitAndTrigger();
};

}  // namespace Merrowind
