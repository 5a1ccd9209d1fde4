// The cloud services: checks that the analytics and remote-configuration SDK can run, logs the
// login, starts the remote configuration, and sends the end-of-game event with the minutes played.
#pragma once
#include <memory>
#include <string>

#include "Services/Analitycs/ICloudSdk.h"
#include "engine/core/Component.h"

namespace Korrin::RemoteConfig {
class RemoteConfigChecker;
}

namespace Korrin::Analytics {

class CloudServices : public engine::Component {
public:
  static constexpr const char* END_GAME_EVENT = "MiniGame_Close_";

  /// The single service; nullptr until one is created.
  static inline CloudServices* Instance = nullptr;

  /// Records that a game was left after the given minutes; dropped without a service.
  static void SendEndGameEvent(const std::string& gameName, float minutes);

  /// True once the SDK said it can run.
  bool isSafe = false;

  /// Sends "MiniGame_Close_" + game name with "level_name" and "value" (minutes).
  virtual void SendEndGame(const std::string& gameName, float minutes);
  /// The SDK's application handle once usable, else nullptr.
  ICloudSdk* App() const { return app; }

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OnDependencies(DependencyStatus status);

  ICloudSdk* _sdk = nullptr;
  std::unique_ptr<ICloudSdk> _ownSdk;
  ICloudSdk* app = nullptr;
  engine::Ref<RemoteConfig::RemoteConfigChecker> _remoteConfigurator;
  bool _isService = false;
};

}  // namespace Korrin::Analytics
