/*
 * Handles two things for an answer button: when its label and look change, and the drag of its
 * copy. SetText stores a label that UpdateAndShow later puts on screen together with the normal
 * look. OnPointerDown asks PickAnswerManager for a copy and keeps it in _answerDraggable; the
 * later pointer events act on that reference until LetGo clears it, so they do nothing when the
 * press got no copy.
 */
#include "Games/Learning/Core/Scripts/UI/ButtonAnswer.h"

#include "Games/Learning/Core/Scripts/Pickup/AnswerDraggable.h"
#include "Games/Learning/Core/Scripts/Pickup/PickAnswerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Merrowind::Learning {

using namespace engine;

void ButtonAnswer::Awake() {
  if (_baseImage) _baseImage->color = _btnColor;
}

void ButtonAnswer::SetText(const std::string& value) {
  nextText = value;
  // Later calls leave the visible text alone, so the next stage's value does not appear while the
  // old one is still on screen. After "3" and then "7", the label reads 3 until UpdateAndShow.
  if (firsTime) {
    if (_text) _text->text = value;
    firsTime = false;
  }
}

void ButtonAnswer::UpdateAndShow() {
  ResetLook();
  if (_text) _text->text = nextText;
  if (_anim) _anim->SetTrigger(SHOWTRIGGER);
  if (btn) btn->interactable = true;
}

void ButtonAnswer::Hide() {
  // A press trigger the animator has not used yet would stay set and could play after the hide has
  // begun.
  if (_anim) _anim->ResetTrigger(PRESSTRIGGER);
  if (btn) btn->interactable = false;
  if (_anim) _anim->SetTrigger(HIDETRIGGER);
}

void ButtonAnswer::TriggerHide(float time) {
  Invoke([this] { Hide(); }, time);
}

void ButtonAnswer::SelectMe() {
  if (_anim) _anim->SetTrigger(PRESSTRIGGER);
  SelectedLook();
}

std::string ButtonAnswer::TextValue() const { return _text ? _text->text : std::string(); }

AnswerDraggable* ButtonAnswer::Dragged() const { return _answerDraggable.Get(); }

void ButtonAnswer::ResetLook() {
  if (_strokeImage) {
    _strokeImage->sprite = _normalStroke;
    _strokeImage->color = Color::White();
  }
  if (_text) _text->color = Color::White();
  if (_baseImage) _baseImage->color = _btnColor;
}

void ButtonAnswer::SelectedLook() {
  if (_strokeImage) {
    _strokeImage->sprite = _selectedStroke;
    _strokeImage->color = _btnColor;
  }
  if (_text) _text->color = _btnColor;
  if (_baseImage) _baseImage->color = Color::White();
}

void ButtonAnswer::OnPointerDown(PointerEventData&) {
  PickAnswerManager* pick = PickAnswerManager::Instance;
  // One copy at a time: a second finger gets nothing.
  if (!pick || pick->hasOne) return;
  AnswerDraggable* copy = pick->RequestNumberDraggable();
  if (!copy) return;
  copy->SetColor(_btnColor);
  // The copy takes the visible label, not nextText, which may already hold the coming stage's
  // value.
  copy->SetText(TextValue());
  copy->GetTransform()->SetPosition(GetTransform()->GetPosition());
  _answerDraggable = copy;
}

void ButtonAnswer::OnBeginDrag(PointerEventData&) {
  if (_answerDraggable) onClicked.Raise(TextValue());
}

void ButtonAnswer::OnDrag(PointerEventData& eventData) {
  if (AnswerDraggable* copy = _answerDraggable.Get()) copy->OnDrag(eventData);
}

void ButtonAnswer::OnEndDrag(PointerEventData& eventData) { LetGo(eventData); }

void ButtonAnswer::OnPointerUp(PointerEventData& eventData) { LetGo(eventData); }

void ButtonAnswer::LetGo(PointerEventData& eventData) {
  // Whichever of drag-end and pointer-up comes first lets go; the second finds no copy.
  AnswerDraggable* copy = _answerDraggable.Get();
  // Cleared before OnEndDrag runs, so a call that comes back into this button from there cannot
  // release the copy twice.
  _answerDraggable.Reset();
  if (copy) copy->OnEndDrag(eventData);
}

}  // namespace Merrowind::Learning
