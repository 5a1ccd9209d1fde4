/*
 * Drives the remote configuration through a chain of callbacks: defaults set, fetch, activation,
 * hand-over to the advertising listener, then the ready event. Each callback holds a Ref to the
 * component and tests it before going on, so the chain ends quietly once that is empty. A failed
 * fetch also ends it, without a retry and without the event. The service handle is static and
 * shared by the static readers, so the component remembers which handle it published and clears
 * only that one.
 */
#include "Services/RemoteConfig/RemoteConfigChecker.h"

#include <fmt/format.h>

#include <ctime>

#include "Services/Ads/AdsInstance.h"
#include "Services/Ads/RemoteConfigAdsListenner.h"
#include "Services/Analitycs/ICloudSdk.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Korrin::RemoteConfig {
namespace {

// ReadRemoteData pairs these with its target fields by position, so both lists must keep the same
// order and length.
constexpr const char* STRING_KEYS[] = {"AdmobInterstitialId",     "AdmobBannerId",     "AdmobRewardId",
                                       "SecondaryInterstitialId", "SecondaryBannerId", "SecondaryRewardId"};

// Remote text is outside input: one line, printable, and short enough to read.
std::string ForLog(const std::string& text) {
  std::string out;
  // Works on bytes: control characters become '?', while bytes above 0x7f pass so that UTF-8 text
  // stays readable. A text of 200 bytes comes out as 160 plus "...".
  for (unsigned char c : text.substr(0, 160)) out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  if (text.size() > 160) out += "...";
  return out;
}

std::string FetchTime(int64_t ms) {
  // Whole seconds are enough here; the division drops the rest, so 1700000000999 ms becomes
  // 1700000000 s.
  const std::time_t t = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return buf;
}

}  // namespace

// Also gives "" again after the component that published the handle has been destroyed.
std::string RemoteConfigChecker::GetStringByKeyName(const std::string& key) {
  return _remoteConfig ? _remoteConfig->GetValue(key).StringValue() : std::string();
}

// Besides feeding the service, this map is the list of keys OnActivated logs, so a key left out
// here has no default and no log line. Without the advertising service the frequency table
// defaults to an empty text.
std::map<std::string, nlohmann::json> RemoteConfigChecker::Defaults() const {
  std::string table;
  if (Ads::AdsInstance::Instance) {
    table = Ads::AdsInstance::Instance->FrequencyData._jsonDefaultString;
  } else {
    engine::Log::Warning("The advertising service is not running: \"AdsFrequency\" has no default");
  }
  return {{IS_WORTISE_ACTIVE_KEY, true},
          {IS_ADMOB_ACTIVE_KEY, true},
          {PORCENTAGE_ADMOB_KEY, 0.0},
          {"AdmobInterstitialId", _admobInterstitialId},
          {"AdmobBannerId", _admobBannerId},
          {"AdmobRewardId", _admobRewardId},
          {"SecondaryInterstitialId", _secondaryInterstitialId},
          {"SecondaryBannerId", _secondaryBannerId},
          {"SecondaryRewardId", _secondaryRewardId},
          {REMOTE_ADS_FREQUENCY_KEY, table}};
}

void RemoteConfigChecker::StartRemoteConfig(Analytics::ICloudSdk& sdk) {
  _sdk = &sdk;
  _remoteConfig = &sdk.RemoteConfig();
  // Kept so that OnDestroy can tell whether the shared handle is still the one set here or has
  // since been replaced by another component.
  _mine = _remoteConfig;
  engine::Log::Info("Is remote config init " + sdk.AppName());
  engine::Ref<RemoteConfigChecker> self(this);
  _remoteConfig->SetDefaultsAsync(Defaults(), [self] {
    if (self) self->FetchData();
  });
}

void RemoteConfigChecker::FetchData() {
  engine::Log::Info("Fetching data...");
  engine::Ref<RemoteConfigChecker> self(this);
  // An expiry of 0 asks for fresh values instead of cached ones.
  _remoteConfig->FetchAsync(0.0, [self](TaskStatus status) {
    if (self) self->OnFetched(status);
  });
}

void RemoteConfigChecker::OnFetched(TaskStatus status) {
  if (status != TaskStatus::Completed) {
    engine::Log::Error(fmt::format("{0} incomplete: Status '{1}'", "FetchAsync", TaskStatusName(status)));
    return;
  }
  const ConfigInfo info = _remoteConfig->Info();
  // Completed is not enough: a fetch with no address set, or with an unusable body, also completes
  // but leaves the status at Failure.
  if (info.LastFetchStatus != LastFetchStatus::Success) return;  // the defaults stay for this run
  engine::Ref<RemoteConfigChecker> self(this);
  // The flag is ignored, so the hand-over and the event follow even when activation brought
  // nothing new.
  _remoteConfig->ActivateAsync([self, info](bool) {
    if (!self) return;
    engine::Log::Info(
        fmt::format("Remote data loaded and ready (last fetch time {0}).", FetchTime(info.FetchTimeMs)));
    self->OnActivated();
  });
}

RemoteData RemoteConfigChecker::ReadRemoteData() const {
  RemoteData d;
  // Before the start the struct's own initial values are returned: both networks active, 0 percent
  // and empty ids.
  if (!_remoteConfig) return d;
  d.IsWortiseActiveValue = _remoteConfig->GetValue(IS_WORTISE_ACTIVE_KEY).BooleanValue();
  d.IsAdmobActiveValue = _remoteConfig->GetValue(IS_ADMOB_ACTIVE_KEY).BooleanValue();
  d.AdmobPercentage = _remoteConfig->GetValue(PORCENTAGE_ADMOB_KEY).DoubleValue();
  std::string* ids[] = {&d.AdmobInterstitialId,     &d.AdmobBannerId,     &d.AdmobRewardId,
                        &d.SecondaryInterstitialId, &d.SecondaryBannerId, &d.SecondaryRewardId};
  for (size_t i = 0; i < std::size(STRING_KEYS); ++i)
    *ids[i] = _remoteConfig->GetValue(STRING_KEYS[i]).StringValue();
  return d;
}

// The order matters: the frequency text and the listener are brought up to date before the event
// is raised, so its handlers see the new state. The event is raised even when no listener is
// found.
void RemoteConfigChecker::OnActivated() {
  for (const auto& [key, fallback] : Defaults()) {
    engine::Log::Info("Remote config " + key + ": " + ForLog(_remoteConfig->GetValue(key).StringValue()));
  }
  _adsDictionary = GetStringByKeyName(REMOTE_ADS_FREQUENCY_KEY);
  const RemoteData data = ReadRemoteData();
  // The listener is looked up in turn: the one already set, a component of the advertising
  // service, then the first one in the world. The one found is kept for later activations.
  if (!_remoteListenner && Ads::AdsInstance::Instance) {
    _remoteListenner = Ads::AdsInstance::Instance->GetComponent<Ads::RemoteConfigAdsListenner>();
  }
  if (!_remoteListenner) {
    auto found = engine::World::Current()->FindObjectsOfType<Ads::RemoteConfigAdsListenner>();
    if (!found.empty()) _remoteListenner = found.front();
  }
  if (_remoteListenner) _remoteListenner->OnRemoteConfigUpdate(data);
  ReadyToReadRemoteConfig.Raise();
}

void RemoteConfigChecker::OnDestroy() {
  // Compares the pointers without following them. If another component has started since with a
  // different handle, that one stays in place.
  if (_mine && _remoteConfig == _mine) _remoteConfig = nullptr;
}

}  // namespace Korrin::RemoteConfig
