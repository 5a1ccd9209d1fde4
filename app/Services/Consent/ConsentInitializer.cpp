#include "Services/Consent/ConsentInitializer.h"

#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "Services/Consent/ConsentController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Korrin::Consent {

void ConsentInitializer::Awake() {
  if (!_controller) _controller = GetComponent<ConsentController>();
  if (!_controller) {
    auto found = engine::World::Current()->FindObjectsOfType<ConsentController>();
    if (!found.empty()) _controller = found.front();
  }
}

void ConsentInitializer::OnEnable() {
  Merrowind::FadeEffect::TelonIsOpenEvent.Add(this, &ConsentInitializer::OnTelonIsOpen);
}

void ConsentInitializer::OnDisable() {
  Merrowind::FadeEffect::TelonIsOpenEvent.Remove(this, &ConsentInitializer::OnTelonIsOpen);
}

void ConsentInitializer::Start() {
  // A scene reached without the curtain (the first menu after the splash) gets no opening
  // notification; the parent is asked at once instead of only after the first game.
  const Merrowind::FadeEffect* curtain = Merrowind::FadeEffect::Instance;
  if (!curtain || !curtain->IsOn()) OnTelonIsOpen();
}

void ConsentInitializer::OnTelonIsOpen() {
  if (!_controller) {
    engine::Log::Warning("ConsentInitializer has no ConsentController: no consent check");
    return;
  }
  _controller->Initialize();
}

}  // namespace Korrin::Consent
