/*
 * Tints and dresses a tool selector and slides it sideways as it is chosen or released. Awake
 * looks up the rectangle before the first placement, because UpdatePosition does nothing without
 * one. Select ignores a repeated value, so the position is written only on a change.
 */
#include "Games/ArtGames/Toolbars/ToolSelector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

void ToolSelector::Awake() {
  _rect = dynamic_cast<engine::RectTransform*>(GetTransform());
  if (!_btn) _btn = GetComponent<engine::Button>();
  UpdatePosition();
}

engine::Button* ToolSelector::Btn() const { return _btn.Get(); }

void ToolSelector::SetImages(std::shared_ptr<engine::Sprite> back, std::shared_ptr<engine::Sprite> front) {
  if (_imageBaseColor) {
    _imageBaseColor->sprite = std::move(back);
    _imageBaseColor->SetEnabled(_imageBaseColor->sprite != nullptr);
  }
  if (_imageWithLines) {
    _imageWithLines->sprite = std::move(front);
    _imageWithLines->SetEnabled(_imageWithLines->sprite != nullptr);
  }
}

void ToolSelector::SetColor(engine::Color color) {
  _color = color;
  if (_imageBaseColor) _imageBaseColor->color = color;
}

void ToolSelector::Select(bool value) {
  if (value == isSelected) return;
  isSelected = value;
  UpdatePosition();
}

void ToolSelector::UpdatePosition() {
  if (!_rect) return;
  const engine::Vector2 p = _rect->GetAnchoredPosition();
  // Only x changes, so the selector keeps its row: one at (65, -140) goes to (0, -140) when
  // chosen.
  _rect->SetAnchoredPosition({isSelected ? SELECTED_POS : UNSELECTED_POS, p.y});
}

}  // namespace Merrowind::ArtGames
