/*
 * Turns touches on a placed sticker into actions, chosen by the tool that is current at that
 * moment. With the sticker tool a press raises the sticker and sets canDrag, a drag start turns
 * that into dragging, and the release clears both. A tap steps the size, or with the Borrador tool
 * raises EraserEvent and changes nothing here. Moves by drag and by MoveToScreenPoint both finish
 * by clamping the sticker to its parent layer.
 */
#include "Games/ArtGames/Stamps/StampHandler.h"

#include <algorithm>

#include "Core/Audio/TriggerSound.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/Tool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Merrowind::ArtGames {

using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;

namespace {
bool Is(EnumTools kind) { return Tool::CurrentToolType == kind; }
void PlayStampSound() {
  if (DrawToolManager::Instance && DrawToolManager::Instance->StampSound)
    DrawToolManager::Instance->StampSound->PlaySound();
}
}  // namespace

void StampHandler::Awake() {
  // On a plain Transform the cast gives null, and sizing, moving and dragging then do nothing.
  _rectTransform = dynamic_cast<RectTransform*>(GetTransform());
  if (!_stampImage) _stampImage = GetComponent<engine::Image>();
  GetGameObject()->SetName(NAME);
  _currentSizeIndex = 0;
  Resize();
}

const engine::Camera* StampHandler::EventCamera() const {
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->GetEventCamera() : nullptr;
}

void StampHandler::SetSprite(std::shared_ptr<engine::Sprite> image) {
  if (!_stampImage) return;
  _stampImage->sprite = std::move(image);
  _stampImage->preserveAspect = true;
  // A sticker without a picture still takes touches, so it can be erased.
  _stampImage->color = _stampImage->sprite ? engine::Color::White() : engine::Color::Clear();
}

void StampHandler::Resize() {
  if (RectTransform* rt = _rectTransform.Get()) rt->SetSizeDelta({CurrentSize(), CurrentSize()});
}

Vector2 StampHandler::ScreenPoint() const {
  if (!_rectTransform) return {};
  return RectTransformUtility::WorldToScreenPoint(EventCamera(), _rectTransform->GetPosition());
}

void StampHandler::MoveToScreenPoint(Vector2 screenPoint) {
  RectTransform* rt = _rectTransform.Get();
  auto* layer = rt ? dynamic_cast<RectTransform*>(rt->GetParent()) : nullptr;
  if (!layer) return;
  engine::Vector3 world;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(layer, screenPoint, EventCamera(), world)) return;
  rt->SetPosition(world);
  KeepInsideLayer();
}

void StampHandler::KeepInsideLayer() {
  // A sticker dragged off the page would be lost under the mask: its centre stays on the layer.
  RectTransform* rt = _rectTransform.Get();
  auto* layer = rt ? dynamic_cast<RectTransform*>(rt->GetParent()) : nullptr;
  if (!layer) return;
  const engine::Rect r = layer->GetRect();
  engine::Vector3 p = rt->GetLocalPosition();
  // With r.x = -400 and r.width = 800, a p.x of 450 comes back to 400.
  p.x = std::clamp(p.x, r.x, r.x + r.width);
  p.y = std::clamp(p.y, r.y, r.y + r.height);
  rt->SetLocalPosition(p);
}

void StampHandler::OnPointerClick(engine::PointerEventData&) {
  engine::Log::Info("Stamp clicked");
  if (Is(EnumTools::Sticker)) {
    // A click that arrives while dragging is still set only clears the flag: no sound, no new
    // size.
    if (!dragging) {
      PlayStampSound();
      GetTransform()->SetAsLastSibling();
      // The index wraps after the last size: 0, 1, 2, 3, 0, so a tap on a 212 sticker brings it
      // back to 90.
      _currentSizeIndex = (_currentSizeIndex + 1) % static_cast<int>(SIZES.size());
      Resize();
    }
    dragging = false;
  } else if (Is(EnumTools::Borrador)) {
    EraserEvent.Raise();
  }
}

void StampHandler::OnPointerDown(engine::PointerEventData&) {
  if (!Is(EnumTools::Sticker)) return;
  GetTransform()->SetAsLastSibling();
  // Set only under the sticker tool, so with another tool OnBeginDrag refuses and the sticker
  // stays put.
  canDrag = true;
}

void StampHandler::OnPointerUp(engine::PointerEventData&) {
  canDrag = false;
  // A drag never ends in a click here, so the drag is over with the release: the next tap resizes.
  dragging = false;
}

void StampHandler::OnBeginDrag(engine::PointerEventData&) {
  if (!canDrag) return;
  engine::Log::Info("Starting to drag");
  dragging = true;
}

void StampHandler::OnDrag(engine::PointerEventData& eventData) {
  RectTransform* rt = _rectTransform.Get();
  if (!dragging || !rt) return;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, eventData.position, EventCamera(), _local))
    return;
  // The touch's offset from the pivot is added to the position, which brings the pivot under the
  // finger: at (100, 50) an offset of (12, -5) gives (112, 45). The offset is in the sticker's own
  // space, so the sum holds while the sticker is neither scaled nor rotated against its parent.
  rt->SetAnchoredPosition(rt->GetAnchoredPosition() + _local);
  KeepInsideLayer();
}

}  // namespace Merrowind::ArtGames
