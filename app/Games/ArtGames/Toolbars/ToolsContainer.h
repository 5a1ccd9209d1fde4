// A hideable group of tool controls that slides out of sight and back through its animator's
// "show" flag (the tool bars go while a finger draws). The animation itself is authored.
#pragma once
#include "Games/ArtGames/Toolbars/PanelHideable.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Merrowind::ArtGames {

class ToolsContainer : public PanelHideable {
public:
  /// The animator's flag.
  static constexpr const char* SHOW = "show";

  /// Whether the container is (or is going) in sight; true when created.
  bool isShow = true;

  /// Sets the state and the animator's flag.
  void Show(bool show);
  /// Show(false).
  void HideNow() override;
  /// Show(true).
  void ShowNow() override;
  bool IsShow() const { return isShow; }

protected:
  void Awake() override;

private:
  engine::Ref<engine::Animator> _anim;
};

}  // namespace Merrowind::ArtGames
