// One consent check per call: update the consent information, load the form, show it while
// consent is required, and show it again after a dismissal for as long as that holds.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Services/Consent/IConsentService.h"
#include "engine/core/Component.h"

namespace Korrin::Consent {

class ConsentController : public engine::Component {
public:
  /// Forget the stored answer at each check (authored; the settings can turn it on too).
  bool _isDebug = false;
  /// Hashed ids of test devices (32 hexadecimal digits each), besides the settings' ones.
  std::vector<std::string> TestDeviceHashedIds;

  /// Runs one consent check.
  void Initialize();
  /// True once a form has been loaded (and shown if it was required).
  bool IsConsentReady() const { return _isConsentReady; }
  /// True while the form is on screen.
  bool IsFormShowing() const { return _showing; }
  IConsentService* Service() const { return _service; }

protected:
  void Awake() override;
  void Update() override;

private:
  void LoadForm();
  void OnFormLoaded(std::shared_ptr<IConsentForm> form, const FormError* error);

  std::unique_ptr<IConsentService> _ownService;
  IConsentService* _service = nullptr;
  std::shared_ptr<IConsentForm> _consentForm;
  bool _isConsentReady = false;
  bool _showing = false;
  bool _checking = false;  // from the update until the form is loaded
};

}  // namespace Korrin::Consent
