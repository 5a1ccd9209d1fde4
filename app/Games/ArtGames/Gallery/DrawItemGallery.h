// One picture slot of a gallery page: shows the picture (or its saved thumbnail) and, when
// tapped, plays its animation in front of its neighbours and hands the picture to the gallery.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Merrowind::ArtGames {

class DrawData;

class DrawItemGallery : public engine::Component {
public:
  static constexpr const char* CLICKANIM = "Click";

  engine::Image* _drawImage = nullptr;
  /// Stays disabled until the first tap.
  engine::Animator* _anim = nullptr;
  engine::Button* Btn = nullptr;

  /// Shows the slot for a picture, index its place on the page.
  void SetData(std::shared_ptr<DrawData> data, int index);
  void SetSprite(std::shared_ptr<engine::Sprite> sprite);
  /// Hides the slot (a page with fewer than six pictures).
  void Hide();
  int Index() const { return _index; }
  const std::shared_ptr<DrawData>& Data() const { return _data; }
  /// The tap: animation, slot to the front, then the gallery's choice.
  void OnClick();

protected:
  void Start() override;

private:
  std::shared_ptr<DrawData> _data;
  int _index = 0;
};

}  // namespace Merrowind::ArtGames
