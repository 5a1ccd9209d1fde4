/*
 * Readies the run in Awake, then has Start schedule one timed move to the main menu through the
 * scene controller.
 */
#include "Modules/Splash/SplashScreen.h"

#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "engine/platform/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenManager.h"

namespace Merrowind {

void SplashScreen::Awake() { PrepareRun(Initializers); }

void SplashScreen::PrepareRun(const std::vector<engine::Prefab>& initializers) {
  engine::Screen::SetTargetFrameRate(60);
  engine::PreferenceStore::Main().SetInt(NEW_SEASON, 1);
  engine::PreferenceStore::Main().Save();
  engine::TweenManager::Main().Init();
  engine::Screen::SetSleepTimeout(engine::Screen::NEVER_SLEEP);
  // Managers come last, so the launch flag is already saved and tweens are initialised when they
  // are created.
  for (const auto& prefab : initializers) engine::Instantiate(prefab);
}

void SplashScreen::SetNewSession() {
  engine::PreferenceStore::Main().SetInt(NEW_SEASON, 1);
  engine::PreferenceStore::Main().Save();
}

void SplashScreen::Start() {
  Invoke([this] { ChangeToNextScene(); }, timeToChangeLevel);
}

void SplashScreen::ChangeToNextScene() {
  // With no controller set the timer's call does nothing and the splash stays up.
  if (!_sceneManagerController) return;
  _sceneManagerController->SetEnabled(true);
  _sceneManagerController->ChangeScene("MainMenu", true);
}

}  // namespace Merrowind
