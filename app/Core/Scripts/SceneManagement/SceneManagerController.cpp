/*
 * Routes scene changes through the curtain. ChangeScene stores the target and turns the curtain
 * on; the static OnFadeOutEnd event then calls ChangeSceneNow, which loads whatever target was
 * stored last. The subscription is added in OnEnable and removed in OnDisable, so a disabled
 * controller does not react to the curtain.
 */
#include "Core/Scripts/SceneManagement/SceneManagerController.h"

#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "Core/Scripts/SceneManagement/SceneChanger.h"
#include "Core/Scripts/SceneManagement/TimeController.h"

namespace Merrowind {

void SceneManagerController::Awake() { Instance = this; }

void SceneManagerController::OnDestroy() {
  // Another controller may have claimed Instance in its own Awake by now, and clearing it
  // unconditionally would drop that newer registration.
  if (Instance == this) Instance = nullptr;
}

void SceneManagerController::OnEnable() { FadeEffect::OnFadeOutEnd.Add(this, &SceneManagerController::ChangeSceneNow); }

void SceneManagerController::OnDisable() {
  FadeEffect::OnFadeOutEnd.Remove(this, &SceneManagerController::ChangeSceneNow);
}

void SceneManagerController::Start() {
  if (showTelonOnThisScene && FadeEffect::Instance) FadeEffect::Instance->Turn(_turnAtStart);
}

void SceneManagerController::ChangeScene(const std::string& name, bool changeDirect) {
  if (name.empty()) return;
  _sceneToLoad = name;
  if (changeDirect) {
    SceneChanger::ChangeSceneTo(name);
  } else if (FadeEffect::Instance) {
    FadeEffect::Instance->Turn(true);
  }
}

void SceneManagerController::ChangeSceneFromEButton(const std::string& name) { ChangeScene(name, false); }

void SceneManagerController::ChangeNext() { ChangeScene(_nextScene, false); }

void SceneManagerController::ChangeBack() {
  if (timer) timer->StopTimerAndSend();
  ChangeScene(_backScene, false);
}

void SceneManagerController::SetNext(const std::string& name) { _nextScene = name; }

void SceneManagerController::ChangeSceneNow() { SceneChanger::ChangeSceneTo(_sceneToLoad); }

}  // namespace Merrowind
