/*
 * Turns pointer events and interactability into one visual state and shows it on a target graphic.
 * The pointer handlers record flags and call Evaluate, which derives the state and calls
 * DoStateTransition when it differs from the one last shown. A change of interactability doesn't
 * arrive through these handlers, so Update polls for it. Enabling and disabling apply their look
 * without a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted.
// The pointer flags are still tracked while the control is not interactable, so one that becomes
// interactable under the pointer goes straight to Highlighted.
Selectable::SelectionState Selectable::GetCurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown && _pointerInside) return SelectionState::Pressed;
  if (_pointerDown) return SelectionState::Pressed;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActiveAndEnabled() && IsInteractable() && _pointerDown; }

bool Selectable::IsHighlighted() const { return IsActiveAndEnabled() && IsInteractable() && _pointerInside; }

// The cast gives null when there is no target or it is another kind of graphic; SpriteSwap then
// changes nothing.
Image* Selectable::GetImage() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Stored before the first Evaluate so that the next Update doesn't take the starting value for a
  // change.
  _lastInteractable = IsInteractable();
  Evaluate(true);
}

void Selectable::OnDisable() {
  // Cleared so that a press or hover from before the disable doesn't reappear at the next enable.
  _pointerInside = _pointerDown = false;
  DoStateTransition(SelectionState::Normal, true);
  // The direct call above leaves _shown at its earlier state; dropping this flag stops Evaluate
  // from comparing against it.
  _hasShown = false;
}

void Selectable::Update() {
  bool now = IsInteractable();
  if (now != _lastInteractable) {
    _lastInteractable = now;
    Evaluate(false);
  }
}

void Selectable::Evaluate(bool instant) {
  // The search runs at most once per control, so one without a graphic doesn't repeat it at every
  // state change.
  if (!targetGraphic && !_targetLookedUp) {
    targetGraphic = GetComponent<Graphic>();  // the graphic may have been added after the control
    _targetLookedUp = true;
  }
  SelectionState s = GetCurrentSelectionState();
  // An instant request passes even when the state is unchanged, so enabling reapplies the look.
  if (_hasShown && s == _shown && !instant) return;
  _shown = s;
  _hasShown = true;
  DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = colors.normalColor;
      switch (state) {
        case SelectionState::Normal:
          c = colors.normalColor;
          break;
        case SelectionState::Highlighted:
          c = colors.highlightedColor;
          break;
        case SelectionState::Pressed:
          c = colors.pressedColor;
          break;
        case SelectionState::Selected:
          c = colors.selectedColor;
          break;
        case SelectionState::Disabled:
          c = colors.disabledColor;
          break;
      }
      // A zero duration stands for an instant change; otherwise the default fade takes 0.1
      // seconds.
      g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = GetImage();
      if (!img) break;
      switch (state) {
        case SelectionState::Normal:
          img->overrideSprite = nullptr;
          break;
        case SelectionState::Highlighted:
          img->overrideSprite = spriteState.highlightedSprite;
          break;
        case SelectionState::Pressed:
          img->overrideSprite = spriteState.pressedSprite;
          break;
        case SelectionState::Selected:
          img->overrideSprite = spriteState.selectedSprite;
          break;
        case SelectionState::Disabled:
          img->overrideSprite = spriteState.disabledSprite;
          break;
      }
      break;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  _pointerDown = true;
  Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  // Releasing another button must not end a press held with the left one.
  if (e.button != PointerEventData::InputButton::Left) return;
  _pointerDown = false;
  Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  Evaluate(false);
}

}  // namespace engine
