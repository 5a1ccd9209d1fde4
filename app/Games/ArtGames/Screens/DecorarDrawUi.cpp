#include "Games/ArtGames/Screens/DecorarDrawUi.h"

#include "Games/ArtGames/Draw/DrawModule.h"

namespace Merrowind::ArtGames {

// Before the sticker bar builds its buttons from the set.
void DecorarDrawUi::Awake() {
  if (_drawModule) _drawModule->LoadStamps();
}

}  // namespace Merrowind::ArtGames
