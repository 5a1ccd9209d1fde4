// The decorating screen's controller: the shared drawing buttons; its sticker set is loaded as
// the screen wakes, before the sticker bar makes its buttons.
#pragma once
#include "Games/ArtGames/Screens/DrawUI.h"

namespace Merrowind::ArtGames {

class DecorarDrawUi : public DrawUI {
protected:
  void Awake() override;
};

}  // namespace Merrowind::ArtGames
