// One tool selector of the column beside the strip: the tool drawn as a back picture tinted with
// the colour in use and an outline on top; the chosen one slides out. Its click is wired by the bars.
#pragma once
#include "Games/ArtGames/Toolbars/ToolPicture.h"

namespace Merrowind::ArtGames {

class ToolSelector : public ToolPicture {
public:
  /// Local x of a chosen and of a waiting one, canvas units.
  static constexpr float SELECTED_POS = 0.0f;
  static constexpr float UNSELECTED_POS = 65.0f;

protected:
  engine::Vector2 PlaceFor(engine::Vector2 current, bool selected) const override {
    return {selected ? SELECTED_POS : UNSELECTED_POS, current.y};
  }
};

}  // namespace Merrowind::ArtGames
