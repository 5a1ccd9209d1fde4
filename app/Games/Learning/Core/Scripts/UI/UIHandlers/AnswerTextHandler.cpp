/*
 * Keeps the answer box's next value apart from the one it shows. UpdateText stores it, and after
 * the first call the text changes only when UpdateWithDelay runs, normally from the animation
 * event UPDATE_EVENT; that step also undoes the colours and sprite set by ChangeStroke. Show, Hide
 * and OnCorrect merely set animator triggers.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/AnswerTextHandler.h"

#include "Games/Learning/Core/Scripts/LearningManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Merrowind::Learning {

using namespace engine;

void AnswerTextHandler::Awake() {
  _anim = GetComponent<Animator>();
  RegisterOperation(UPDATE_EVENT, [this](const MessageArg&) { UpdateWithDelay(); });
  RegisterOperation(STROKE_EVENT, [this](const MessageArg&) { ChangeStroke(); });
}

void AnswerTextHandler::UpdateText(const std::string& value) {
  nextValue = value;
  if (firstTime) {
    UpdateWithDelay();
    firstTime = false;
  }
}

void AnswerTextHandler::UpdateWithDelay() {
  if (txt) {
    txt->color = _normalColor;
    txt->text = nextValue;
  }
  if (_strokeImage) {
    _strokeImage->sprite = _strokeNormalSprite;
    _strokeImage->color = Color::White();
  }
}

void AnswerTextHandler::ChangeStroke() {
  if (_strokeImage) {
    _strokeImage->sprite = _strokeCorrectSprite;
    _strokeImage->color = _correctColor;
  }
  if (txt) txt->color = _correctColor;
}

void AnswerTextHandler::OnCorrect() {
  if (_anim) _anim->SetTrigger("Correct");
}

void AnswerTextHandler::Show() {
  if (_anim) _anim->SetTrigger("Show");
}

void AnswerTextHandler::Hide() {
  if (_anim) _anim->SetTrigger("Hide");
}

void AnswerTextHandler::DropMeAnAnswer(const std::string& value) {
  // The letters manager is asked first, so it wins if both exist; with neither, the dropped answer
  // is ignored.
  if (auto* letters = LearningManager<std::string>::Instance) {
    letters->CheckValue(value);
  } else if (auto* numbers = LearningManager<int>::Instance) {
    numbers->CheckValue(value);
  }
}

}  // namespace Merrowind::Learning
