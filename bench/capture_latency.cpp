// Capture-to-saved latency of a drawing: from Screenshoot::Capture on the snapshot sandbox with a
// page of strokes until the full picture and its thumbnail are on disk, headless at 1280x720 and
// 1920x1080. Reports the wall time of the frames stepped as fast as they run (the capture's own
// 0.5 s of waits pass on the app's virtual clock), the capture frame's CPU cost and the save.
//   capture_latency [--runs N]
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace Merrowind::ArtGames;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Strokes drawn with the finger, as a child would: zig-zags over the page.
void DrawStrokes(engine::Application& app, int w, int h, int strokes) {
  const float sx = static_cast<float>(w) / 1280.0f, sy = static_cast<float>(h) / 720.0f;
  for (int s = 0; s < strokes; ++s) {
    const float y0 = (150.0f + 20.0f * static_cast<float>(s % 20)) * sy;
    app.InjectPointer(engine::Application::PointerAction::Press, 300 * sx, y0);
    app.Frame();
    for (int i = 1; i <= 12; ++i) {
      const float x = (300.0f + 55.0f * static_cast<float>(i)) * sx;
      const float y = y0 + 40.0f * sy * std::sin(static_cast<float>(i + s));
      app.InjectPointer(engine::Application::PointerAction::Move, x, y);
      app.Frame();
    }
    app.InjectPointer(engine::Application::PointerAction::Release, 960 * sx, y0);
    app.Frame();
  }
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  engine::Log::SetEcho(false);
  std::printf("%-12s %8s %14s %14s %16s %12s\n", "screen", "strokes", "total ms med", "total ms p99",
              "capture frame ms", "save ms");
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / fmt::format("capture-latency-{}", w)).string();
    std::filesystem::remove_all(dir);
    bench::WriteReturningFamily(dir);
    auto app = bench::StartHeadless(argv[0], w, h, dir);
    app->SetDrawEveryFrame(true);
    Merrowind::AppStart::LaunchInto("Sandbox/Snapshot");
    for (int i = 0; i < 30; ++i) app->Frame();
    const int strokes = 60;
    DrawStrokes(*app, w, h, strokes);
    for (int i = 0; i < 10; ++i) app->Frame();

    std::vector<double> total, captureFrame, save;
    for (int r = 0; r < runs; ++r) {
      Screenshoot* shot = Screenshoot::Instance;
      auto module = DrawModuleInstance::Instance ? DrawModuleInstance::Instance->DrawModule() : nullptr;
      if (!shot || !module) {
        std::fprintf(stderr, "capture_latency: the snapshot sandbox did not start\n");
        return 1;
      }
      std::filesystem::remove(module->FilePath());
      std::filesystem::remove(module->FilePathMini());
      auto start = Clock::now();
      shot->Capture();
      double slowest = 0;
      while (shot->IsCapturing()) {
        auto f = Clock::now();
        app->Frame();
        slowest = std::max(slowest, Ms(f));
      }
      auto saving = Clock::now();
      const bool ok = shot->SavePicture() && shot->SaveMiniPic();
      save.push_back(Ms(saving));
      total.push_back(Ms(start));
      captureFrame.push_back(slowest);
      if (!ok || !std::filesystem::exists(module->FilePath()) ||
          !std::filesystem::exists(module->FilePathMini())) {
        std::fprintf(stderr, "capture_latency: the files were not written\n");
        return 1;
      }
      // Close the panel the sandbox opened, so the next capture starts from the page.
      for (int i = 0; i < 40; ++i) app->Frame();
    }
    const auto t = bench::Summarise(total), c = bench::Summarise(captureFrame), s = bench::Summarise(save);
    std::printf("%-12s %8d %14.1f %14.1f %16.1f %12.1f\n", fmt::format("{}x{}", w, h).c_str(), strokes,
                t.median, t.p99, c.median, s.median);
    app.reset();
    std::filesystem::remove_all(dir);
  }
  return 0;
}
