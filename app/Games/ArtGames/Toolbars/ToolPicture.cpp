/*
 * Keeps the pictures, tint and chosen state of a tool button and turns that state into a position.
 * Awake finds the rectangle and places it once; after that Select moves it only on a change. The
 * subclass's PlaceFor decides which axis moves.
 */
#include "Games/ArtGames/Toolbars/ToolPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

void ToolPicture::Awake() {
  _rect = dynamic_cast<engine::RectTransform*>(GetTransform());
  if (!_btn) _btn = GetComponent<engine::Button>();
  UpdatePosition();
}

engine::Button* ToolPicture::Btn() const { return _btn.Get(); }

void ToolPicture::SetImages(std::shared_ptr<engine::Sprite> back, std::shared_ptr<engine::Sprite> front) {
  if (_imageBaseColor) {
    // The sprite is tested after the move, since the parameter no longer holds it; a null sprite
    // disables the image.
    _imageBaseColor->sprite = std::move(back);
    _imageBaseColor->SetEnabled(_imageBaseColor->sprite != nullptr);
  }
  if (_imageWithLines) {
    _imageWithLines->sprite = std::move(front);
    _imageWithLines->SetEnabled(_imageWithLines->sprite != nullptr);
  }
}

void ToolPicture::SetColor(engine::Color color) {
  _color = color;
  if (_imageBaseColor) _imageBaseColor->color = color;
}

void ToolPicture::Select(bool value) {
  if (value == isSelected) return;
  isSelected = value;
  UpdatePosition();
}

void ToolPicture::UpdatePosition() {
  if (!_rect) return;
  _rect->SetAnchoredPosition(PlaceFor(_rect->GetAnchoredPosition(), isSelected));
}

}  // namespace Merrowind::ArtGames
