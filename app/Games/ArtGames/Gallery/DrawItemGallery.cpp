/*
 * Drives one picture slot: the page fills or hides it, and a tap passes its picture to the gallery
 * manager. Start connects the button to that tap.
 */
#include "Games/ArtGames/Gallery/DrawItemGallery.h"

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Gallery/GalleryManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind::ArtGames {

void DrawItemGallery::SetData(std::shared_ptr<DrawData> data, int index) {
  _data = std::move(data);
  _index = index;
  // Brings back a slot that an earlier Hide switched off.
  GetGameObject()->SetActive(true);
}

void DrawItemGallery::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (_drawImage) _drawImage->sprite = std::move(sprite);
}

void DrawItemGallery::Hide() { GetGameObject()->SetActive(false); }

void DrawItemGallery::OnClick() {
  if (_anim) {
    _anim->SetEnabled(true);
    // Later siblings draw over earlier ones, so the animated slot is not covered by its
    // neighbours.
    GetTransform()->SetAsLastSibling();
    _anim->SetTrigger(CLICKANIM);
  }
  // The picture is passed on even when the slot has no animator.
  if (GalleryManager::Instance && _data) GalleryManager::Instance->OnSelectDraw(_data);
}

void DrawItemGallery::Start() {
  if (Btn) Btn->onClick.Add(this, &DrawItemGallery::OnClick);
}

}  // namespace Merrowind::ArtGames
