// The first scene: sets up the run (frame rate, a new launch, tweens, no screen sleep),
// creates the persistent managers and moves on to the main menu after a few seconds.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Merrowind {

class SceneManagerController;

class SplashScreen : public engine::Component {
public:
  static constexpr const char* NEW_SEASON = "New_Session";

  /// Templates of the persistent managers, instantiated in order.
  std::vector<engine::Prefab> Initializers;
  /// Seconds before leaving the splash.
  float timeToChangeLevel = 3.0f;
  engine::Ref<SceneManagerController> _sceneManagerController;

  /// Marks a new launch and saves it at once.
  void SetNewSession();
  void ChangeToNextScene();

  /// What the splash does on creation, without a splash: for starting straight in a scene.
  static void PrepareRun(const std::vector<engine::Prefab>& initializers);

protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Merrowind
