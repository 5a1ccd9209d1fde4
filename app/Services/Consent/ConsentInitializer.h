// Runs the scene's consent check each time the curtain has opened on it, and once at the start
// when the scene opens without the curtain.
#pragma once
#include "engine/core/Component.h"

namespace Korrin::Consent {

class ConsentController;

class ConsentInitializer : public engine::Component {
public:
  /// The scene's consent controller; found when created if not set.
  engine::Ref<ConsentController> _controller;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  void OnTelonIsOpen();
};

}  // namespace Korrin::Consent
