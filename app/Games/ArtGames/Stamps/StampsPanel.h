// The pop-up grid of the stickers of the drawing's set: a tap picks that sticker for the
// sticker tool, closes the panel and reports the advertising moment. Opening it is the screen's.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korrin::Ads {
class ShowAdsInScene;
}

namespace Merrowind {
class PanelAnimation;
class TriggerSound;
}  // namespace Merrowind

namespace Merrowind::ArtGames {

class DrawModule;
class StampButton;
class StampsSprites;

class StampsPanel : public engine::Component {
public:
  // Scene data.
  engine::Ref<PanelAnimation> _panel;
  std::shared_ptr<ArtGames::DrawModule> _drawModule;
  engine::Ref<TriggerSound> SelectStampSound;
  /// The screen's advertising hook; found in the scene when not set.
  engine::Ref<Korrin::Ads::ShowAdsInScene> adShower;

  /// Picks sticker index, closes the panel and reports "SelectStamp".
  void OnClickStamp(int index);
  /// Opens the panel (with its animation).
  void Open();
  const std::vector<engine::Ref<StampButton>>& StampButtons() const { return _stampBtnsList; }

protected:
  void Awake() override;
  void OnEnable() override;

private:
  /// Shows the module's set on the buttons (again when the set changed).
  void Fill();

  std::vector<engine::Ref<StampButton>> _stampBtnsList;
  std::shared_ptr<StampsSprites> _shown;
  bool _wired = false;
};

}  // namespace Merrowind::ArtGames
