// The consent service as the app needs it: update the consent information, load and show a
// form, read the status, forget the stored answer. Answers arrive on the main thread on Poll.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korrin::Consent {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
/// A region to pretend for the listed test devices.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography Geography = DebugGeography::Disabled;
  /// Hashed ids of the devices the debug settings apply to (32 hexadecimal digits each).
  std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
  /// The users are children.
  bool TagForUnderAgeOfConsent = true;
  ConsentDebugSettings DebugSettings;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

class IConsentForm {
public:
  virtual ~IConsentForm() = default;
  /// Puts the form on screen; onDismissed runs when it leaves (error set when it could not show).
  virtual void Show(std::function<void(const FormError*)> onDismissed) = 0;
};

class IConsentService {
public:
  virtual ~IConsentService() = default;
  /// Works out whether consent is needed here; done gets an error or nullptr.
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                        std::function<void(const FormError*)> done) = 0;
  /// True when a form can be loaded (after a successful update).
  virtual bool IsConsentFormAvailable() const = 0;
  /// Loads the form; done gets it or an error (never both).
  virtual void LoadForm(std::function<void(std::shared_ptr<IConsentForm>, const FormError*)> done) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
  /// Forgets the stored answer (for trying the form again).
  virtual void Reset() = 0;
  /// Runs the answers that are ready; call once per frame on the main thread.
  virtual void Poll() = 0;

  /// The service lent by a test, or nullptr: controllers then build the local one.
  static IConsentService* Lent() { return _lent; }
  /// Lends service to controllers created from now on; nullptr goes back to the local one.
  static void Lend(IConsentService* service) { _lent = service; }

private:
  static inline IConsentService* _lent = nullptr;
};

}  // namespace Korrin::Consent
