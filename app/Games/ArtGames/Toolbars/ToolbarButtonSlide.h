// An arrow beside a strip: pages the chosen strip forward (right arrow) or back.
#pragma once
#include "engine/core/Component.h"

namespace Merrowind::ArtGames {

class ToolbarButtonSlide : public engine::Component {
public:
  // Scene data.
  /// True for the arrow that shows the next page.
  bool _right = true;

  /// Pages the chosen strip.
  void OnClick();

protected:
  void Awake() override;
};

}  // namespace Merrowind::ArtGames
