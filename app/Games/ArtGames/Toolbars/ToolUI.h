// One button of a colour or sticker strip: a back picture tinted with its colour, a drawn outline
// (or the sticker) on top; a chosen button rises out of the strip. Its click is wired by the bars.
#pragma once
#include "Games/ArtGames/Toolbars/ToolPicture.h"

namespace Merrowind::ArtGames {

class ToolUI : public ToolPicture {
public:
  /// Local height of a chosen and of a waiting one, canvas units.
  static constexpr float SELECTED_POS = 0.0f;
  static constexpr float UNSELECTED_POS = -25.0f;

protected:
  engine::Vector2 PlaceFor(engine::Vector2 current, bool selected) const override {
    return {current.x, selected ? SELECTED_POS : UNSELECTED_POS};
  }
};

}  // namespace Merrowind::ArtGames
