/*
 * Fills a grid of buttons with the drawing's stickers and passes on the one that is tapped. Awake
 * collects the buttons and wires their taps once; Fill runs there and at each enabling, loading
 * the set if the module has none yet. A button's index doubles as the sticker's number throughout.
 */
#include "Games/ArtGames/Stamps/StampsPanel.h"

#include <fmt/format.h>

#include "Core/Audio/TriggerSound.h"
#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "Games/ArtGames/Stamps/StampButton.h"
#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Merrowind::ArtGames {

void StampsPanel::Awake() {
  _stampBtnsList.clear();
  for (StampButton* b : GetComponentsInChildren<StampButton>(true)) _stampBtnsList.emplace_back(b);
  if (!adShower)
    if (auto* world = engine::World::Current()) {
      auto hooks = world->FindObjectsOfType<Korrin::Ads::ShowAdsInScene>();
      if (!hooks.empty()) adShower = hooks.front();
    }
  // A second pass must not add the listeners again, or one tap would pick the sticker twice.
  if (!_wired) {
    _wired = true;
    for (size_t i = 0; i < _stampBtnsList.size(); ++i)
      if (StampButton* b = _stampBtnsList[i].Get(); b && b->Btn())
        b->Btn()->onClick.Add([this, i] { OnClickStamp(static_cast<int>(i)); }, this);
  }
  Fill();
}

// A module assigned after Awake, or a set replaced while the panel was hidden, is picked up here.
void StampsPanel::OnEnable() { Fill(); }

void StampsPanel::Fill() {
  if (_drawModule && !_drawModule->Stamps && _drawModule->Draw) _drawModule->LoadStamps();
  std::shared_ptr<StampsSprites> stamps = _drawModule ? _drawModule->Stamps : nullptr;
  // Sets are compared by identity. A missing set does not return early: count is then 0 and the
  // loop hides the buttons.
  if (stamps == _shown && stamps) return;
  _shown = stamps;
  const size_t count = stamps ? stamps->_sprites.size() : 0;
  if (count > _stampBtnsList.size())
    engine::Log::Warning(fmt::format("StampsPanel: {} stickers for {} buttons", count, _stampBtnsList.size()));
  // Buttons beyond the set stay out of sight rather than offering an empty sticker.
  for (size_t i = 0; i < _stampBtnsList.size(); ++i) {
    StampButton* b = _stampBtnsList[i].Get();
    if (!b) continue;
    // With 12 stickers, buttons 0 to 11 show and 12 to 15 hide; with 20, the last four have no
    // button and the warning is logged.
    const bool used = i < count;
    if (used) b->SetImage(stamps->_sprites[i]);
    if (b->GetGameObject()->IsActiveSelf() != used) b->GetGameObject()->SetActive(used);
  }
}

void StampsPanel::Open() {
  if (_panel)
    _panel->ShowPanel();
  else
    GetGameObject()->SetActive(true);
}

void StampsPanel::OnClickStamp(int index) {
  if (SelectStampSound) SelectStampSound->PlaySound();
  if (DrawToolManagerUI::Instance) DrawToolManagerUI::Instance->SelectStamp(index);
  // SelectStamp has already passed the index on; this call covers a scene without
  // DrawToolManagerUI.
  if (DrawToolManager::Instance) DrawToolManager::Instance->SetStampIndex(index);
  if (_panel) _panel->CloseAnimation();
  if (adShower) adShower->ShowAdsHere(Korrin::Ads::EventsToShowAds::SelectStamp, true, false);
}

}  // namespace Merrowind::ArtGames
