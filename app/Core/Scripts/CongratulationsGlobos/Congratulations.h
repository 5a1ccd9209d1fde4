// The congratulations panel every won game shows: it brings up the balloons layer and
// itself, and on closing hides both and tells the game (static event, then scene callbacks).
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Merrowind {

class Congratulations : public engine::Component {
public:
  /// Raised each time a panel closes, before its closed_panel callbacks.
  static inline engine::Event<> PanelCloseEvent;

  /// Scene data: the balloons layer (it carries a GlobosPanel).
  engine::Ref<engine::GameObject> GlobosCanvas;
  /// Scene-bound callbacks run after PanelCloseEvent.
  engine::Event<> closed_panel;
  /// Scene data: the cheer played on showing and what plays it (both optional).
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> showClip;

  /// Shows the balloons layer, then the panel.
  void Show();
  /// Shows after seconds; nothing cancels it but the end of the scene.
  void ShowWithDelay(float seconds);
  /// Hides the layer and the panel, raises PanelCloseEvent, then runs closed_panel.
  void CloseWindows();
};

}  // namespace Merrowind
