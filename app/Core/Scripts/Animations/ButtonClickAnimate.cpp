/*
 * Fires the "click" trigger on pointer down, without waiting for the release, and does nothing
 * without an animator.
 */
#include "Core/Scripts/Animations/ButtonClickAnimate.h"

#include "engine/anim/Animator.h"

namespace Merrowind {

void ButtonClickAnimate::Awake() { _anim = GetComponent<engine::Animator>(); }

void ButtonClickAnimate::PlayAnim() {
  if (_anim) _anim->SetTrigger("click");
}

void ButtonClickAnimate::OnPointerDown(engine::PointerEventData&) { PlayAnim(); }

}  // namespace Merrowind
