/*
 * Connects the buttons to the undo list and the delete panel, and follows a capture through its
 * two static events: the parts hide at the start and come back at the end, when the snapshot panel
 * gets the picture.
 */
#include "Games/ArtGames/Screens/DrawUI.h"

#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"
#include "Games/ArtGames/Toolbars/PanelHideable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Merrowind::ArtGames {

void DrawUI::Start() {
  if (_undoBtn)
    _undoBtn->onClick.Add([this] {
      if (_history) _history->UnDo();
    });
  if (_deleteBtn)
    _deleteBtn->onClick.Add([this] {
      if (_deletePanel) _deletePanel->ShowPanel();
    });
  // The snapshot button comes wired to the screen's capture by its builder.
  WireButtons();
}

void DrawUI::OnEnable() {
  // The events are static and can outlive this screen, so OnDisable has to remove what is added
  // here; otherwise a later capture could call a controller that is gone.
  Screenshoot::CaptureStartEvent.Add(this, &DrawUI::OnCaptureStart);
  Screenshoot::CaptureEndsEvent.Add(this, &DrawUI::OnCaptureEnd);
}

void DrawUI::OnDisable() {
  Screenshoot::CaptureStartEvent.RemoveAll(this);
  Screenshoot::CaptureEndsEvent.RemoveAll(this);
}

void DrawUI::OnCaptureStart() {
  for (auto& part : hideables)
    if (part) part->HideNow();
}

void DrawUI::OnCaptureEnd() {
  for (auto& part : hideables)
    if (part) part->ShowNow();
  if (!_snapShotPanel) return;
  // The picture is set before the panel opens, so the panel does not come up with the previous
  // one.
  if (_drawModule && _drawModule->Draw) _snapShotPanel->SetImage(_drawModule->Draw->SavedSprite);
  if (auto panel = _snapShotPanel->AnimationPanel()) {
    panel->ShowPanel();
  } else {
    _snapShotPanel->GetGameObject()->SetActive(true);
  }
}

}  // namespace Merrowind::ArtGames
