// A hideable part that simply switches its object off and on.
#pragma once
#include "Games/ArtGames/Toolbars/PanelHideable.h"

namespace Merrowind::ArtGames {

class HidePanel : public PanelHideable {
public:
  /// Deactivates the object.
  void HideNow() override;
  /// Activates the object.
  void ShowNow() override;
};

}  // namespace Merrowind::ArtGames
