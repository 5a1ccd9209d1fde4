/*
 * Fills a category card from its data and shows whether it is selected. Start connects the button
 * to OnClick, which only plays the animation.
 */
#include "Games/ArtGames/Gallery/CategoryItem.h"

#include "Services/Localization/LocalizationManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Merrowind::ArtGames {

void CategoryItem::SetGalleryItem(std::shared_ptr<CategoryData> data) {
  _data = std::move(data);
  // Null data is stored, but the picture and name already on the card stay as they were.
  if (!_data) return;
  if (_galleryImage) _galleryImage->sprite = _data->_sprite;
  if (_galleryName) {
    if (auto* loc = Korrin::Localization::LocalizationManager::Instance)
      _galleryName->text = loc->FindTextForId(std::string(CategoryIdsName(_data->_id)));
  }
  // Reapplies the current selection so that the background matches it after a refill.
  SetSelect(_isCurrentSelected);
}

void CategoryItem::SetSelect(bool selected) {
  // The base class is told first, so a card without a background still records its selection.
  CarrouselItem::SetSelect(selected);
  if (!_backgroundImage) return;
  const float s = selected ? SELECTED_SCALE : 1.0f;
  _backgroundImage->GetTransform()->SetLocalScale({s, s, 1.0f});
  _backgroundImage->color = selected ? engine::Color(1, 1, 1, 1) : UNSELECTED_TINT;
}

void CategoryItem::OnClick() {
  if (!_anim) return;
  // The animator must be enabled before it is given the trigger, as it starts out disabled.
  _anim->SetEnabled(true);
  _anim->SetTrigger(CLICKANIM);
}

void CategoryItem::Start() {
  if (_btn) _btn->onClick.Add(this, &CategoryItem::OnClick);
}

}  // namespace Merrowind::ArtGames
