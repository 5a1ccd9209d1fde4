/*
 * Runs the single cloud service and its SDK. Awake picks a lent SDK or builds a local one and asks
 * for a dependency check; Update polls the SDK so that answers arrive. Only an Available answer
 * sets app and isSafe, logs the login and starts remote configuration. Until then end-of-game
 * events are dropped with a warning.
 */
#include "Services/Analitycs/CloudServices.h"

#include <fmt/format.h>

#include <cmath>

#include "Services/Analitycs/LocalCloudSdk.h"
#include "Services/RemoteConfig/RemoteConfigChecker.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"

namespace Korrin::Analytics {

void CloudServices::SendEndGameEvent(const std::string& gameName, float minutes) {
  if (Instance) Instance->SendEndGame(gameName, minutes);
}

void CloudServices::Awake() {
  // A duplicate removes its own game object and leaves _isService false, so its Update and
  // OnDestroy do nothing.
  if (Instance && Instance != this) {
    Destroy(GetGameObject());
    return;
  }
  Instance = this;
  _isService = true;
  engine::DontDestroyOnLoad(GetGameObject());
  if (ICloudSdk::Lent()) {
    _sdk = ICloudSdk::Lent();
  } else {
    _ownSdk = std::make_unique<LocalCloudSdk>(RemoteConfig::ServicesSettings::Current(),
                                              engine::Paths::Main().GetDataFolder());
    _sdk = _ownSdk.get();
  }
  // The answer may come after this component is gone; the reference is tested before use.
  engine::Ref<CloudServices> self(this);
  _sdk->CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    if (self) self->OnDependencies(status);
  });
}

void CloudServices::OnDependencies(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    isSafe = false;
    engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                       DependencyStatusName(status));
    return;
  }
  app = _sdk;
  isSafe = true;
  app->Analytics().LogEvent(IAnalytics::EVENT_LOGIN);
  _remoteConfigurator = GetComponent<RemoteConfig::RemoteConfigChecker>();
  if (_remoteConfigurator) _remoteConfigurator->StartRemoteConfig(*app);
}

void CloudServices::Update() {
  if (_isService && _sdk) _sdk->Poll();
}

void CloudServices::OnDestroy() {
  if (_isService && Instance == this) Instance = nullptr;
}

void CloudServices::SendEndGame(const std::string& gameName, float minutes) {
  const std::string event = END_GAME_EVENT + gameName;
  if (!isSafe || !app) {
    engine::Log::Warning("Analytics is not usable: " + event + " was not sent");
    return;
  }
  // NaN, infinite, zero and negative minutes are all sent as 0.
  const double value = std::isfinite(minutes) && minutes > 0.0f ? minutes : 0.0;
  app->Analytics().LogEvent(event, {{"level_name", gameName}, {"value", value}});
  engine::Log::Info(fmt::format("Sent {}: game {}, {:.2f} min", event, gameName, value));
}

}  // namespace Korrin::Analytics
