// Pops its object in with a little overshoot each time it is shown.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind {

class PopIn : public engine::Component {
public:
  /// Seconds to wait after being shown.
  float delay = 0.0f;
  /// Seconds the pop takes.
  float duration = 0.35f;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind
