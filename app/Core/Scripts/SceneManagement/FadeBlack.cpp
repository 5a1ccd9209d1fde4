/*
 * Plays a scene's black fade by trigger and fixes the final state when the clip's end event
 * arrives.
 */
#include "Core/Scripts/SceneManagement/FadeBlack.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace Merrowind {

void FadeBlack::Awake() {
  Instance = this;
  _anim = GetComponent<engine::Animator>();
  _backgroundImage = GetComponentInChildren<engine::Image>(true);
  RegisterOperation("EndAnimation", [this](const engine::MessageArg&) { EndAnimation(); });
}

void FadeBlack::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FadeBlack::Turn(bool value) {
  currentValue = value;
  // A finished "fadein" leaves the object inactive, so it is switched on before the trigger.
  GetGameObject()->SetActive(true);
  if (_anim) _anim->SetTrigger(value ? "fadein" : "fadeout");
}

void FadeBlack::EndAnimation() {
  // After true the object is off and clear; after false it stays on, fully black.
  GetGameObject()->SetActive(!currentValue);
  if (_backgroundImage) _backgroundImage->color = engine::Color(0, 0, 0, currentValue ? 0.0f : 1.0f);
  if (!currentValue) OnFadeOutEnd.Raise();
}

}  // namespace Merrowind
