// The colouring screen's controller: the shared drawing buttons plus the change-tool button and
// the stickers button.
#pragma once
#include "Games/ArtGames/Screens/DrawUI.h"

namespace Merrowind::ArtGames {

class StampsPanel;

class PaintDrawUI : public DrawUI {
public:
  engine::Ref<StampsPanel> _stampPanel;
  engine::Ref<engine::Button> _changeToolBtn;
  engine::Ref<engine::Button> _stampBtn;

protected:
  void WireButtons() override;
};

}  // namespace Merrowind::ArtGames
