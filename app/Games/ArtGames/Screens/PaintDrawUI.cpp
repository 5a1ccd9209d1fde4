#include "Games/ArtGames/Screens/PaintDrawUI.h"

#include "Games/ArtGames/Stamps/StampsPanel.h"
#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"
#include "engine/ui/Button.h"

namespace Merrowind::ArtGames {

void PaintDrawUI::WireButtons() {
  if (_changeToolBtn)
    _changeToolBtn->onClick.Add([] {
      if (DrawToolManagerUI::Instance) DrawToolManagerUI::Instance->ChangeToNextToolBar();
    });
  if (_stampBtn)
    _stampBtn->onClick.Add([this] {
      if (_stampPanel) _stampPanel->Open();
    });
  // The eraser button comes wired to EraserButtonPress by the tool bars that made it.
}

}  // namespace Merrowind::ArtGames
