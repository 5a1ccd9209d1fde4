// Frame cost of every scene, headless with software rendering: update and render CPU
// milliseconds per frame (median, 99th percentile) and the process's peak RSS.
//   frame_cost [--json] [--returning] [--animate] [--scene NAME]... [--frames N]
// --returning measures a later launch (no first-run welcome or consent form over the menu).
// --animate keeps the scene busy while measuring: the game menu pages back and forth without
// rest and every celebration panel is shown, so its balloons rise the whole time. The menu then
// offers its whole catalog (stand-in scenes for the games not in this build).
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/GameSelection/CarrouselGames.h"
#include "Core/Scripts/GameSelection/GameCatalog.h"
#include "Modules/Splash/SplashScreen.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

using bench::Stats;

struct Result {
  std::string scene, size;
  Stats update, render;
  double rss;
};

// One frame's worth of busy work for --animate.
void Animate(engine::World& world, bool& forward) {
  for (auto* carrousel : world.FindObjectsOfType<Merrowind::CarrouselGames>()) {
    if (carrousel->isMoving || carrousel->Count() < 2) continue;
    if (forward ? !carrousel->IsNotTheLast() : !carrousel->IsNotTheFirst()) forward = !forward;
    carrousel->ChangePage(forward);
  }
  for (auto* root : world.GetRoots())
    for (auto* panel : root->GetComponentsInChildren<Merrowind::Congratulations>(true))
      if (!panel->GetGameObject()->IsActiveInHierarchy()) panel->Show();
}

Result Measure(const std::string& scene, int w, int h, int frames, const std::string& dataDir, bool returning,
               bool animate) {
  if (returning) bench::WriteReturningFamily(dataDir);
  auto started = bench::StartHeadless("frame_cost", w, h, dataDir);
  engine::Application& app = *started;
  if (scene == Merrowind::AppStart::SPLASH_SCENE) {
    Merrowind::AppStart::Launch();
    // Stay on the splash for the whole measurement.
    for (auto* s : app.GetWorld().FindObjectsOfType<Merrowind::SplashScreen>()) s->CancelInvoke();
  } else {
    Merrowind::AppStart::LaunchInto(scene);
  }
  for (int i = 0; i < 60; ++i) app.Frame();
  std::vector<double> update, render;
  bool forward = true;
  for (int i = 0; i < frames; ++i) {
    if (animate) Animate(app.GetWorld(), forward);
    app.Frame();
    render.push_back(app.GetLastRenderMilliseconds());
    update.push_back(app.GetLastFrameMilliseconds() - app.GetLastRenderMilliseconds());
  }
  return {scene, fmt::format("{}x{}", w, h), bench::Summarise(update), bench::Summarise(render), bench::StatusMb("VmHWM:")};
}

}  // namespace

int main(int argc, char** argv) {
  bool json = false;
  bool returning = false;
  bool animate = false;
  int frames = 600;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--json")) {
      json = true;
    } else if (!std::strcmp(argv[i], "--returning")) {
      returning = true;
    } else if (!std::strcmp(argv[i], "--animate")) {
      animate = true;
    } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
      scenes.push_back(argv[++i]);
    } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: frame_cost [--json] [--returning] [--animate] [--scene NAME]... [--frames N]\n");
      return 2;
    }
  }
  if (scenes.empty()) scenes = engine::World::RegisteredScenes();
  if (animate) {
    // Every catalog game gets a page slot, as in the finished app.
    auto catalog = engine::Resources::LoadJson(Merrowind::GameCatalog::CATALOG);
    if (catalog && catalog->contains("games"))
      for (const auto& name : (*catalog)["games"]) {
        auto game = engine::Resources::Load<Merrowind::GameScriptable>(std::string(Merrowind::GameCatalog::GAMES) +
                                                                       name.get<std::string>());
        if (game && !engine::World::HasScene(game->MainScene)) engine::World::RegisterScene(game->MainScene, [] {});
      }
  }
  engine::Log::SetEcho(false);
  std::string dataDir = (std::filesystem::temp_directory_path() / "pandelby-frame-cost").string();
  std::vector<Result> results;
  for (const auto& scene : scenes) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
      std::filesystem::remove_all(dataDir);
      results.push_back(Measure(scene, w, h, frames, dataDir, returning, animate));
      if (!json) {
        const Result& r = results.back();
        std::printf("%-20s %-10s update %6.3f ms (p99 %6.3f)  render %6.3f ms (p99 %6.3f)  peak RSS %6.1f MB\n",
                    r.scene.c_str(), r.size.c_str(), r.update.median, r.update.p99, r.render.median, r.render.p99,
                    r.rss);
      }
    }
  }
  std::filesystem::remove_all(dataDir);
  if (json) {
    std::string out = "[";
    for (size_t i = 0; i < results.size(); ++i) {
      const Result& r = results[i];
      out += fmt::format(
          "{}{{\"scene\":\"{}\",\"size\":\"{}\",\"update_ms\":{{\"median\":{:.4f},\"p99\":{:.4f}}},"
          "\"render_ms\":{{\"median\":{:.4f},\"p99\":{:.4f}}},\"rss_mb\":{:.1f}}}",
          i ? "," : "", r.scene, r.size, r.update.median, r.update.p99, r.render.median, r.render.p99, r.rss);
    }
    std::printf("%s]\n", out.c_str());
  }
  return 0;
}
