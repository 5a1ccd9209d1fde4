// A TriggerSound that plays whenever the button on its object is clicked.
#pragma once
#include "Core/Audio/TriggerSound.h"

namespace Merrowind {

class ButtonTriggerSound : public TriggerSound {
protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind
