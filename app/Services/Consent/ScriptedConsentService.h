// A consent service for tests: the status and errors are set by the test, shown forms are
// recorded and dismissed by the test. Nothing is drawn; answers arrive on Poll.
#pragma once
#include <memory>
#include <vector>

#include "Services/Consent/IConsentService.h"

namespace Korrin::Consent {

class ScriptedConsentService : public IConsentService {
public:
  /// The status an update gives while no answer is stored.
  ConsentStatus StatusWhenAsked = ConsentStatus::Required;
  /// Whether an answer is stored (an update then gives Obtained when consent is required).
  bool Answered = false;
  /// Errors of the next update or load ("" = none).
  std::string UpdateError;
  std::string LoadError;

  int Updates = 0;
  int Loads = 0;
  int Shows = 0;
  int Resets = 0;
  ConsentRequestParameters LastParameters;

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                std::function<void(const FormError*)> done) override;
  bool IsConsentFormAvailable() const override { return _updated; }
  void LoadForm(std::function<void(std::shared_ptr<IConsentForm>, const FormError*)> done) override;
  ConsentStatus GetConsentStatus() const override { return _status; }
  void Reset() override;
  void Poll() override;

  /// True while a form is on screen.
  bool FormOnScreen() const { return static_cast<bool>(_onScreen); }
  /// Closes the form on screen: with an answer (accepted or declined) or dismissed without one.
  void CloseForm(bool answered);

private:
  ConsentStatus _status = ConsentStatus::Unknown;
  bool _updated = false;
  std::function<void(const FormError*)> _onScreen;
  std::vector<std::function<void()>> _answers;
};

}  // namespace Korrin::Consent
