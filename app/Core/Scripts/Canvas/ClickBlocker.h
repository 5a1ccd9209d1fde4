// A full-screen touch catcher switched on while something must not be interrupted.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind {

class ClickBlocker : public engine::Component {
public:
  engine::Ref<engine::GameObject> blocker;

  void BlockClick() {
    if (blocker) blocker->SetActive(true);
  }
  void AllowCLick() {
    if (blocker) blocker->SetActive(false);
  }
};

}  // namespace Merrowind
