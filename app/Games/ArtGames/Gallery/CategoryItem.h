// One page of the category carousel: the category's card with its picture and localised name.
// Selection makes the card stand out; what a tap leads to is the category screen's choice.
#pragma once
#include <memory>

#include "Core/Scripts/Carrousel/CarrouselItem.h"
#include "Games/ArtGames/Gallery/CategoryData.h"
#include "engine/core/Color.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Merrowind::ArtGames {

class CategoryItem : public CarrouselItem {
public:
  static constexpr const char* CLICKANIM = "Click";
  /// Scale of the card's background on the selected page.
  static constexpr float SELECTED_SCALE = 1.04f;
  /// Tint of the card's background on the other pages.
  static constexpr engine::Color UNSELECTED_TINT{0.88f, 0.88f, 0.88f, 1.0f};

  engine::Image* _galleryImage = nullptr;
  engine::Text* _galleryName = nullptr;
  engine::Image* _backgroundImage = nullptr;
  engine::Button* _btn = nullptr;
  /// Stays disabled until the first tap, so idle pages cost nothing.
  engine::Animator* _anim = nullptr;
  std::shared_ptr<CategoryData> _data;

  /// Shows the category's picture and its name in the current language.
  void SetGalleryItem(std::shared_ptr<CategoryData> data);
  /// Selected: background scaled up and white; otherwise normal size and grey.
  void SetSelect(bool selected) override;
  engine::Button* Btn() const { return _btn; }
  /// Plays the tap animation.
  void OnClick();

protected:
  void Start() override;
};

}  // namespace Merrowind::ArtGames
