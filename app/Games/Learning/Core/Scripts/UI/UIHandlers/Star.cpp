/*
 * Keeps the animator enabled only while the star changes: Set enables it and writes the on
 * parameter, and the END_EVENT callback disables it again once the clip reports its end.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Star.h"

#include "engine/anim/Animator.h"

namespace Merrowind::Learning {

void Star::Awake() {
  _anim = GetComponent<engine::Animator>();
  RegisterOperation(END_EVENT, [this](const engine::MessageArg&) { OnCompleteAnimation(); });
}

void Star::Reset() { Set(false); }

void Star::Complete() { Set(true); }

void Star::Set(bool on) {
  _on = on;
  if (!_anim) return;
  _anim->SetEnabled(true);
  _anim->SetBool(ON_PARAMETER, on);
}

void Star::OnCompleteAnimation() {
  if (_anim) _anim->SetEnabled(false);
}

}  // namespace Merrowind::Learning
