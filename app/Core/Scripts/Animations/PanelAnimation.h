// A panel that plays "open" whenever it is shown and hides itself when its "close" has played.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace Merrowind {

class PanelAnimation : public engine::Component {
public:
  void OpenAnimation();
  void CloseAnimation();
  /// Called by the event at the end of the close animation.
  void OnFinishCloseAnimation();
  /// Shows the panel, which opens it.
  void ShowPanel();

protected:
  void Awake() override;
  void OnEnable() override;

private:
  engine::Animator* _anim = nullptr;
};

}  // namespace Merrowind
