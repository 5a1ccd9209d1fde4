/*
 * Plays a consent service from fields set by the test and counts the calls made to it. Updates and
 * loads fix their outcome when called and queue the answer for Poll. Showing a form only stores
 * its dismissal callback, which CloseForm later takes out and runs.
 */
#include "Services/Consent/ScriptedConsentService.h"

namespace Korrin::Consent {
namespace {

class ScriptedForm : public IConsentForm {
public:
  // The form hands Show to a callable from the service, so the count and the pending callback live
  // in the service.
  explicit ScriptedForm(std::function<void(std::function<void(const FormError*)>)> show)
      : _show(std::move(show)) {}
  void Show(std::function<void(const FormError*)> onDismissed) override { _show(std::move(onDismissed)); }

private:
  std::function<void(std::function<void(const FormError*)>)> _show;
};

}  // namespace

void ScriptedConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                      std::function<void(const FormError*)> done) {
  ++Updates;
  LastParameters = parameters;
  // Copied now, so changing UpdateError before Poll does not alter an answer already queued.
  std::string error = UpdateError;
  // A failed update leaves _updated and the status as they were.
  if (error.empty()) {
    _updated = true;
    _status =
        StatusWhenAsked == ConsentStatus::Required && Answered ? ConsentStatus::Obtained : StatusWhenAsked;
  }
  _answers.push_back([done = std::move(done), error] {
    if (error.empty()) {
      done(nullptr);
    } else {
      const FormError e{3, error};
      done(&e);
    }
  });
}

void ScriptedConsentService::LoadForm(
    std::function<void(std::shared_ptr<IConsentForm>, const FormError*)> done) {
  ++Loads;
  std::string error = LoadError;
  // Captures the service itself, which therefore has to outlive the forms it hands out.
  auto form = std::make_shared<ScriptedForm>([this](std::function<void(const FormError*)> onDismissed) {
    ++Shows;
    _onScreen = std::move(onDismissed);
  });
  _answers.push_back([done = std::move(done), error, form] {
    if (error.empty()) {
      done(form, nullptr);
    } else {
      const FormError e{4, error};
      done(nullptr, &e);
    }
  });
}

void ScriptedConsentService::Reset() {
  ++Resets;
  Answered = false;
  _updated = false;
  _status = ConsentStatus::Unknown;
}

void ScriptedConsentService::CloseForm(bool answered) {
  if (!_onScreen) return;
  if (answered) {
    Answered = true;
    if (_status == ConsentStatus::Required) _status = ConsentStatus::Obtained;
  }
  // Taken out before the call, so FormOnScreen is false inside the callback and a form shown from
  // there is not cleared afterwards.
  auto done = std::move(_onScreen);
  _onScreen = nullptr;
  done(nullptr);
}

void ScriptedConsentService::Poll() {
  std::vector<std::function<void()>> answers;
  answers.swap(_answers);
  for (auto& fn : answers) fn();
}

}  // namespace Korrin::Consent
