// How a run begins: the step before any scene, then the splash; or, for checks and tests,
// the splash's set-up without the splash, straight into a named scene.
#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Merrowind {

struct AppStart {
  /// The app's first scene.
  static constexpr const char* SPLASH_SCENE = "Splash";

  /// The persistent managers the splash creates, in order.
  static std::vector<engine::Prefab> Initializers();
  /// Starts the run on the splash.
  static void Launch();
  /// Starts the persistent managers as the splash does, then opens scene.
  static void LaunchInto(const std::string& scene);
};

}  // namespace Merrowind
