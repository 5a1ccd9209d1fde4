// pandelby: the app in a window, or headless for scripted checks.
#include <cstdio>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = engine::CommandLine::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "pandelby: %s\n", error.c_str());
    // Exit code 2 marks a bad command line or scene name, 1 a failed start.
    return 2;
  }
  if (options->help) {
    std::fputs(engine::CommandLine::Usage("pandelby").c_str(), stdout);
    return 0;
  }
  // Checked before the Application is built, so a mistyped name ends the program without starting
  // it. An empty name passes and means the normal launch.
  if (!options->scene.empty() && !engine::World::HasScene(options->scene)) {
    std::fprintf(stderr, "pandelby: there is no scene called '%s'\n", options->scene.c_str());
    return 2;
  }
  engine::Application app(*options);
  if (!app.Init(error)) {
    std::fprintf(stderr, "pandelby: %s\n", error.c_str());
    return 1;
  }
  const std::string scene = options->scene;
  // The lambda captures scene by reference, which holds because the string lives in main until Run
  // has returned.
  return app.Run([&scene] {
    if (scene.empty()) {
      Merrowind::AppStart::Launch();
    } else {
      Merrowind::AppStart::LaunchInto(scene);
    }
  });
}
