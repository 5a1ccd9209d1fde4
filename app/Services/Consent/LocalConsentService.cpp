/*
 * Works out whether consent is needed and keeps the parent's answer in the preference store. An
 * update sets the status at once and queues its callback, LoadForm queues a form that refers back
 * to this service, and Poll delivers both. When the panel reports an answer, the form passes it to
 * StoreAnswer, which saves it and turns Required into Obtained. LoadForm needs an update since the
 * last Reset, or it answers with an error.
 */
#include "Services/Consent/LocalConsentService.h"

#include <algorithm>

#include "Services/Consent/ConsentFormPanel.h"
#include "Services/Consent/ConsentRegion.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"

namespace Korrin::Consent {
namespace {

// The form of the local service: one showing per load, like a network's form.
class LocalConsentForm : public IConsentForm, public std::enable_shared_from_this<LocalConsentForm> {
public:
  // Keeps a plain reference, so the service has to outlive its forms.
  explicit LocalConsentForm(LocalConsentService& service) : _service(service) {}

  void Show(std::function<void(const FormError*)> onDismissed) override {
    if (_shown) {
      const FormError error{2, "This form was already shown; load a new one"};
      onDismissed(&error);
      return;
    }
    _shown = true;
    // If the form has been dropped by the time the parent chooses, the choice is neither stored
    // nor reported.
    std::weak_ptr<LocalConsentForm> weak = weak_from_this();
    ConsentFormPanel::Build(_service.PrivacyPolicyUrl(),
                            [weak, onDismissed](ConsentFormPanel::Choice choice) {
                              auto self = weak.lock();
                              if (!self) return;
                              // A dismissal stores nothing, so the status stays Required and
                              // ConsentController shows the next form.
                              if (choice != ConsentFormPanel::Choice::Dismissed) {
                                self->_service.StoreAnswer(choice == ConsentFormPanel::Choice::Accepted);
                              }
                              // Runs after StoreAnswer, so a caller that checks the status from
                              // here already sees the new one.
                              onDismissed(nullptr);
                            });
  }

private:
  LocalConsentService& _service;
  bool _shown = false;
};

}  // namespace

LocalConsentService::LocalConsentService(const RemoteConfig::ServicesSettings& settings)
    : _rule(settings.Consent),
      _region(settings.Region.empty() ? ConsentRegion::DeviceRegion() : settings.Region),
      _privacyPolicyUrl(settings.PrivacyPolicyUrl) {}

std::string LocalConsentService::DeviceHashedId() {
  auto& prefs = engine::PreferenceStore::Main();
  std::string id = prefs.GetString(DEVICE_ID_KEY, "");
  // A missing or malformed id is replaced by a new one; a valid one is kept for good.
  if (RemoteConfig::ServicesSettings::IsDeviceId(id)) return id;
  static constexpr char HEX[] = "0123456789ABCDEF";
  id.clear();
  // The upper bound has to be exclusive: indexes 0 to 15 are the digits, and HEX[16] is the
  // terminating null.
  for (int i = 0; i < 32; ++i) id += HEX[engine::Random::Range(0, 16)];
  prefs.SetString(DEVICE_ID_KEY, id);
  prefs.Save();
  engine::Log::Info("Consent test-device id of this install: " + id);
  return id;
}

// The rule decides first, then the debug geography, then the region. Always with NotEEA still
// gives true; under a rule that is neither Always nor Never, EEA gives true even for "US".
bool LocalConsentService::IsRequired(RemoteConfig::ConsentRule rule, const std::string& region,
                                     DebugGeography debug) {
  if (rule == RemoteConfig::ConsentRule::Always) return true;
  if (rule == RemoteConfig::ConsentRule::Never) return false;
  if (debug == DebugGeography::EEA) return true;
  if (debug == DebugGeography::NotEEA) return false;
  // A device whose region is unknown is asked: asking too often is the safe mistake.
  return region.empty() || ConsentRegion::IsEea(region);
}

void LocalConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                   std::function<void(const FormError*)> done) {
  DebugGeography debug = DebugGeography::Disabled;
  const auto& ids = parameters.DebugSettings.TestDeviceHashedIds;
  // The geography is tested first because DeviceHashedId may create, save and log an id, which is
  // not wanted when debugging is disabled.
  if (parameters.DebugSettings.Geography != DebugGeography::Disabled &&
      std::find(ids.begin(), ids.end(), DeviceHashedId()) != ids.end()) {
    debug = parameters.DebugSettings.Geography;
  }
  const bool required = IsRequired(_rule, _region, debug);
  const int answer = engine::PreferenceStore::Main().GetInt(ANSWER_KEY, NONE);
  // Obtained means answered, not agreed: DECLINED counts as well, so the parent is not asked
  // again. Any other stored value counts as no answer.
  _status = !required ? ConsentStatus::NotRequired
                      : (answer == ACCEPTED || answer == DECLINED ? ConsentStatus::Obtained
                                                                  : ConsentStatus::Required);
  _updated = true;
  // Queued, not called, so the caller never gets its answer from inside its own request.
  _answers.push_back([done = std::move(done)] { done(nullptr); });
}

void LocalConsentService::LoadForm(
    std::function<void(std::shared_ptr<IConsentForm>, const FormError*)> done) {
  if (!_updated) {
    _answers.push_back([done = std::move(done)] {
      const FormError error{1, "The consent information has not been updated"};
      done(nullptr, &error);
    });
    return;
  }
  auto form = std::make_shared<LocalConsentForm>(*this);
  _answers.push_back([done = std::move(done), form] { done(form, nullptr); });
}

void LocalConsentService::Reset() {
  engine::PreferenceStore::Main().DeleteKey(ANSWER_KEY);
  engine::PreferenceStore::Main().Save();
  _status = ConsentStatus::Unknown;
  _updated = false;
}

void LocalConsentService::StoreAnswer(bool accepted) {
  engine::PreferenceStore::Main().SetInt(ANSWER_KEY, accepted ? ACCEPTED : DECLINED);
  engine::PreferenceStore::Main().Save();
  // NotRequired, and Unknown after a Reset, stay as they are; the saved answer is then picked up
  // by the next update.
  if (_status == ConsentStatus::Required) _status = ConsentStatus::Obtained;
}

void LocalConsentService::Poll() {
  std::vector<std::function<void()>> answers;
  // An update's callback may call LoadForm, which appends to _answers. With the list swapped out,
  // the loop is not disturbed and the form arrives on the next Poll.
  answers.swap(_answers);
  for (auto& fn : answers) fn();
}

}  // namespace Korrin::Consent
