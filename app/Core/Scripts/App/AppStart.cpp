/*
 * Starts a run in one of two ways, both calling InitStepOne before any scene loads. Launch opens
 * the splash scene, while LaunchInto passes the initializer list to the splash's set-up itself and
 * goes straight to the given scene.
 */
#include "Core/Scripts/App/AppStart.h"

#include "Modules/Splash/KillAnalytics.h"
#include "Modules/Splash/SplashScreen.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/LocalizationPrefabs.h"
#include "Scenes/Prefabs.h"
#include "Scenes/ServicePrefabs.h"

namespace Merrowind {

std::vector<engine::Prefab> AppStart::Initializers() {
  // The ad service before the cloud services: their remote defaults start from its table.
  return {Prefabs::Curtain, AudioPrefabs::AudioManager, LocalizationPrefabs::LocalizationManager,
          ServicePrefabs::AdsService, ServicePrefabs::CloudServices};
}

void AppStart::Launch() {
  KillAnalytics::InitStepOne();
  engine::World::Current()->LoadSceneNow(SPLASH_SCENE);
}

void AppStart::LaunchInto(const std::string& scene) {
  KillAnalytics::InitStepOne();
  // Must come before the scene load, so the set-up is under way before the scene's own components
  // wake.
  SplashScreen::PrepareRun(Initializers());
  engine::World::Current()->LoadSceneNow(scene);
}

}  // namespace Merrowind
