/*
 * Moves a number copy with the finger and gives its number to a drop target on release. The label
 * text is the only place the number is kept: SetNumber writes it and Number parses it back.
 * OnEndDrag raycasts at the pointer, offers the number to the first target found, then frees the
 * picker's slot and destroys the copy, whether or not a target took it.
 */
#include "Games/SumaResta/Scripts/PickupSystem/NumberDraggable.h"

#include <charconv>
#include <vector>

#include "Core/Scripts/Canvas/CanvasReference.h"
#include "Games/SumaResta/Scripts/PickupSystem/IResultDropeable.h"
#include "Games/SumaResta/Scripts/PickupSystem/PickNumberManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

void NumberDraggable::Awake() { _rt = dynamic_cast<RectTransform*>(GetTransform()); }

void NumberDraggable::SetNumber(int number) {
  if (_numberText) _numberText->text = std::to_string(number);
}

int NumberDraggable::Number() const {
  if (!_numberText) return -1;
  const std::string& s = _numberText->text;
  int value = -1;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be a number: "12" gives 12, while "12a" or an empty label gives -1.
  return ec == std::errc() && end == s.data() + s.size() ? value : -1;
}

void NumberDraggable::PlaceAt(Vector3 worldPosition) { GetTransform()->SetPosition(worldPosition); }

void NumberDraggable::OnBeginDrag() { Log::Info("Begin drag"); }

void NumberDraggable::OnDrag(Vector2 screenDelta) {
  float scale = 1.0f;
  if (CanvasReference::Instance && CanvasReference::Instance->Canvas())
    scale = CanvasReference::Instance->Canvas()->GetScaleFactor();
  // A scale of zero would divide by zero and a negative one would reverse the movement, so both
  // count as 1. At a scale of 2, a move of 10 pixels shifts the copy by 5 canvas units.
  if (scale <= 0.0f) scale = 1.0f;
  if (_rt) _rt->SetAnchoredPosition(_rt->GetAnchoredPosition() + screenDelta / scale);
}

void NumberDraggable::OnEndDrag(PointerEventData& eventData) {
  if (EventSystem* events = EventSystem::Current()) {
    std::vector<RaycastResult> hits;
    events->RaycastAll(eventData, hits);
    for (const RaycastResult& hit : hits) {
      GameObject* go = hit.gameObject.Get();
      if (!go || go == GetGameObject()) continue;
      IResultDropeable* target = nullptr;
      for (const auto& c : go->GetAllComponents()) {
        // IResultDropeable is not a Component, so each component is cast across to it to find one
        // that implements both.
        if ((target = dynamic_cast<IResultDropeable*>(c.get()))) break;
      }
      if (!target) continue;
      const int number = Number();
      if (number >= 0) target->DropMeNumber(number);
      // The search ends at the first target, even when the label held no valid number and nothing
      // was dropped.
      break;
    }
  }
  // This must run on a miss too: while hasOne stays true, NumberBtn ignores presses.
  if (PickNumberManager::Instance) PickNumberManager::Instance->hasOne = false;
  World::Current()->Destroy(GetGameObject());
}

}  // namespace Merrowind::Pandelby::SumaResta
