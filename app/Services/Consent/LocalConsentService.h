// The consent service of this machine: consent is required by the settings' rule and the
// device's region; the form is our own panel and the answer is kept in the preference store.
#pragma once
#include <vector>

#include "Services/Consent/IConsentService.h"
#include "Services/RemoteConfig/ServicesSettings.h"

namespace Korrin::Consent {

class LocalConsentService : public IConsentService {
public:
  static constexpr const char* ANSWER_KEY = "ConsentAnswer";
  static constexpr const char* DEVICE_ID_KEY = "ConsentDeviceId";
  enum Answer { NONE = 0, ACCEPTED = 1, DECLINED = 2 };

  explicit LocalConsentService(const RemoteConfig::ServicesSettings& settings);

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                std::function<void(const FormError*)> done) override;
  bool IsConsentFormAvailable() const override { return _updated; }
  void LoadForm(std::function<void(std::shared_ptr<IConsentForm>, const FormError*)> done) override;
  ConsentStatus GetConsentStatus() const override { return _status; }
  void Reset() override;
  void Poll() override;

  /// Stores the parent's answer; consent then counts as obtained.
  void StoreAnswer(bool accepted);
  /// This install's hashed test-device id (made once, kept in the preference store).
  static std::string DeviceHashedId();
  /// Whether consent is required for this rule, region and debug geography.
  static bool IsRequired(RemoteConfig::ConsentRule rule, const std::string& region, DebugGeography debug);
  const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }

private:
  RemoteConfig::ConsentRule _rule;
  std::string _region;
  std::string _privacyPolicyUrl;
  ConsentStatus _status = ConsentStatus::Unknown;
  bool _updated = false;
  std::vector<std::function<void()>> _answers;
};

}  // namespace Korrin::Consent
