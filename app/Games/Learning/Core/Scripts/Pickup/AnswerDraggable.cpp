/*
 * Moves a dragged copy with the pointer and, on release, passes its label text to the first hit
 * object that carries an IAnswerDropeable. Release ends the copy's life whether or not a place
 * took the text, and lowers the pick-up manager's flag.
 */
#include "Games/Learning/Core/Scripts/Pickup/AnswerDraggable.h"

#include <vector>

#include "Core/Scripts/Canvas/CanvasReference.h"
#include "Games/Learning/Core/Scripts/Interfaces/IAnswerDropeable.h"
#include "Games/Learning/Core/Scripts/Pickup/PickAnswerManager.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind::Learning {

using namespace engine;

void AnswerDraggable::Awake() { _rt = dynamic_cast<RectTransform*>(GetTransform()); }

void AnswerDraggable::SetColor(Color color) {
  if (_borderImage) _borderImage->color = color;
  if (_answerText) _answerText->color = color;
}

void AnswerDraggable::SetText(const std::string& text) {
  if (_answerText) _answerText->text = text;
}

std::string AnswerDraggable::GetText() const { return _answerText ? _answerText->text : std::string(); }

void AnswerDraggable::OnBeginDrag(PointerEventData&) {}

void AnswerDraggable::OnDrag(PointerEventData& eventData) {
  if (!_rt) return;
  float scale = 1.0f;
  if (CanvasReference::Instance && CanvasReference::Instance->Canvas()) {
    scale = CanvasReference::Instance->Canvas()->GetScaleFactor();
  }
  // Guards the division below; a scale of 1 moves the copy by the raw pointer delta.
  if (scale <= 0.0f) scale = 1.0f;
  // At scale 2, a pointer movement of 30 moves the copy 15 canvas units.
  _rt->SetAnchoredPosition(_rt->GetAnchoredPosition() + eventData.delta / scale);
}

void AnswerDraggable::OnEndDrag(PointerEventData& eventData) {
  if (EventSystem* events = EventSystem::Current()) {
    std::vector<RaycastResult> hits;
    events->RaycastAll(eventData, hits);
    for (const RaycastResult& hit : hits) {
      GameObject* go = hit.gameObject.Get();
      // The copy lies under the pointer too, so its own hit is passed over.
      if (!go || go == GetGameObject()) continue;
      if (auto* place = go->GetComponent<IAnswerDropeable>()) {
        place->DropMeAnAnswer(GetText());
        // Only one place gets the answer, even when several overlap under the pointer.
        break;
      }
    }
  }
  if (PickAnswerManager::Instance) PickAnswerManager::Instance->hasOne = false;
  Destroy(GetGameObject());
}

}  // namespace Merrowind::Learning
