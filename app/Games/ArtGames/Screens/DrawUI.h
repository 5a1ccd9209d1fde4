// The shared controller of the drawing screens: undo, delete (with its confirmation) and the
// snapshot button, and the capture's hiding of the screen parts and showing of the snapshot panel.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Merrowind {
class PanelAnimation;
}

namespace Merrowind::ArtGames {

class DrawModule;
class History;
class PanelHideable;
class Screenshoot;
class SnapShotPanel;

class DrawUI : public engine::Component {
public:
  std::shared_ptr<ArtGames::DrawModule> _drawModule;
  engine::Ref<PanelAnimation> _deletePanel;
  engine::Ref<SnapShotPanel> _snapShotPanel;
  engine::Ref<engine::Button> _undoBtn;
  engine::Ref<engine::Button> _deleteBtn;
  engine::Ref<engine::Button> _snapShot;
  engine::Ref<engine::Button> _eraserBtn;
  /// The parts hidden while a capture reads the screen.
  std::vector<engine::Ref<PanelHideable>> hideables;
  engine::Ref<Screenshoot> _screenshoot;
  /// The undo list of the screen's drawing.
  engine::Ref<History> _history;

protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The screen's own buttons, wired after the shared ones.
  virtual void WireButtons() {}

private:
  void OnCaptureStart();
  void OnCaptureEnd();
};

}  // namespace Merrowind::ArtGames
