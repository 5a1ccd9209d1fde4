/*
 * Runs a panel's show and hide cycle. Activating the object reaches OnEnable, which triggers
 * "open"; CloseAnimation only triggers "close", and the object stays active until the registered
 * OnFinishCloseAnimation operation is called.
 */
#include "Core/Scripts/Animations/PanelAnimation.h"

#include "engine/anim/Animator.h"

namespace Merrowind {

void PanelAnimation::Awake() {
  _anim = GetComponent<engine::Animator>();
  RegisterOperation("OnFinishCloseAnimation", [this](const engine::MessageArg&) { OnFinishCloseAnimation(); });
}

void PanelAnimation::OnEnable() { OpenAnimation(); }

void PanelAnimation::OpenAnimation() {
  if (_anim) _anim->SetTrigger("open");
}

void PanelAnimation::CloseAnimation() {
  if (_anim) _anim->SetTrigger("close");
}

void PanelAnimation::OnFinishCloseAnimation() { GetGameObject()->SetActive(false); }

void PanelAnimation::ShowPanel() { GetGameObject()->SetActive(true); }

}  // namespace Merrowind
