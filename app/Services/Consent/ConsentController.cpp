/*
 * Drives a consent service through a chain of callbacks: update, load a form, show it if consent
 * is required, load the next one after a dismissal. Awake picks the service and Update polls it,
 * which moves the chain along. Initialize starts nothing while _checking or _showing is set. The
 * callbacks hold a Ref and test it, since the controller may be gone when an answer arrives.
 */
#include "Services/Consent/ConsentController.h"

#include "Services/Consent/LocalConsentService.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/core/Log.h"

namespace Korrin::Consent {

void ConsentController::Awake() {
  const RemoteConfig::ServicesSettings settings = RemoteConfig::ServicesSettings::Current();
  _isDebug = _isDebug || settings.ConsentDebug;
  for (const auto& id : settings.TestDeviceIds) TestDeviceHashedIds.push_back(id);
  // A lent service is only pointed to; one built here is owned through _ownService.
  if (IConsentService::Lent()) {
    _service = IConsentService::Lent();
  } else {
    _ownService = std::make_unique<LocalConsentService>(settings);
    _service = _ownService.get();
  }
}

void ConsentController::Update() {
  if (_service) _service->Poll();
}

void ConsentController::Initialize() {
  if (!_service) return;
  if (_showing || _checking) return;  // the check under way, or the form on screen, already asks
  _checking = true;
  // Comes before the update, so that the update finds no stored answer.
  if (_isDebug) _service->Reset();
  ConsentRequestParameters parameters;
  // Sent at each check, but LocalConsentService applies it only when this install's id is in the
  // list below.
  parameters.DebugSettings.Geography = DebugGeography::EEA;
  for (const auto& id : TestDeviceHashedIds) {
    if (RemoteConfig::ServicesSettings::IsDeviceId(id))
      parameters.DebugSettings.TestDeviceHashedIds.push_back(id);
  }
  engine::Ref<ConsentController> self(this);
  _service->RequestConsentInfoUpdate(parameters, [self](const FormError* error) {
    if (!self) return;
    if (error) {
      self->_checking = false;
      engine::Log::Error("Consent information update failed: " + error->Message);
      return;
    }
    if (self->_service->IsConsentFormAvailable()) {
      self->LoadForm();
    } else {
      self->_checking = false;
    }
  });
}

void ConsentController::LoadForm() {
  // Set here as well because a dismissal comes straight to this method, not through Initialize.
  _checking = true;
  engine::Ref<ConsentController> self(this);
  _service->LoadForm([self](std::shared_ptr<IConsentForm> form, const FormError* error) {
    if (self) self->OnFormLoaded(std::move(form), error);
  });
}

void ConsentController::OnFormLoaded(std::shared_ptr<IConsentForm> form, const FormError* error) {
  _checking = false;
  if (error || !form) {
    engine::Log::Error("Consent form failed to load: " + (error ? error->Message : std::string("no form")));
    return;
  }
  // Keeps the form alive while it is on screen: the local form's panel holds only a weak pointer
  // to it.
  _consentForm = std::move(form);
  if (_service->GetConsentStatus() == ConsentStatus::Required) {
    _showing = true;
    engine::Ref<ConsentController> self(this);
    _consentForm->Show([self](const FormError* dismissError) {
      if (!self) return;
      self->_showing = false;
      self->_isConsentReady = true;
      if (dismissError) {
        engine::Log::Error("Consent form could not be shown: " + dismissError->Message);
        return;
      }
      self->LoadForm();  // shown again while consent is still required, else kept ready
    });
  }
  // Reached when no form has to be shown; a required form sets this on its dismissal instead.
  _isConsentReady = true;
}

}  // namespace Korrin::Consent
