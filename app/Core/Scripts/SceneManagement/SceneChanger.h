// The plain scene loader, without the curtain: at once, "in the background" or after a delay.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Merrowind {

class SceneChanger : public engine::Component {
public:
  std::string SceneName;
  /// Seconds ChangeWithDelay waits.
  float TimeDelay = 0.0f;

  void SceneChangeTo();
  void SceneChangeAsyncTo();
  void ChangeWithDelay();

  /// Loads the named scene, replacing the current one (at the end of this frame).
  static void ChangeSceneTo(const std::string& name);
  /// Loads the named scene in the background; the engine builds scenes quickly, so this
  /// replaces the current one at the end of this frame as well.
  static void ChangeSceneAsync(const std::string& name);
  /// Loads the active scene again by its name.
  static void ReloadScene();
};

}  // namespace Merrowind
