// Process CPU time of one finger stroke on the drawing sandbox in a real window: 50 moves over
// 0.5 s, frames paced at 60 Hz, at 1280x720. Run it under a display (Xvfb :77 & DISPLAY=:77).
// Measured on an empty page, and on a page of 200 finished strokes with and without baking, with
// the window's own renderer (on a machine without GPU, GL in software) and, with --software, SDL's
// software renderer drawing straight into the window's surface (the path headless frames use).
//   stroke_cpu [--runs N] [--software]
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/StrokeBaker.h"
#include "Games/ArtGames/Draw/ToolConfig.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

using namespace Merrowind::ArtGames;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr int MOVES = 50;
constexpr double STROKE_SECONDS = 0.5;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return s(u.ru_utime) + s(u.ru_stime);
}

// Runs one frame and sleeps out the rest of its 1/60 s.
void PacedFrame(engine::Application& app, Clock::time_point& next) {
  app.Frame(static_cast<float>(FRAME_SECONDS));
  next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
  std::this_thread::sleep_until(next);
}

// 200 finished strokes of the three textured tools, as in draw_cost.
void FillPage(int strokes) {
  DrawToolManager* manager = DrawToolManager::Instance;
  if (!manager) return;
  DrawingContents* contents = manager->GetDrawArea()->DrawingContents.Get();
  auto tools = DrawPrefabs::StandardTools();
  engine::Random::Seed(5);
  for (int s = 0; s < strokes; ++s) {
    const auto& config = *tools[static_cast<size_t>(s % 3)]->_config;
    Line* line = DrawPrefabs::Line(manager->_originalDrawTransform.Get(), false)->GetComponent<Line>();
    line->SetMaterial(config.drawMaterial);
    line->SetWidth(config.lineThicknessFactor, config.lineThicknessFactor);
    line->SetColor(Gradient::Solid(engine::Color(engine::Random::Value(), engine::Random::Value(), 0.5f)));
    line->SetSortingOrder(contents->IncreaseSortingOrder());
    contents->AddObjectToHistory(line->GetTransform(), line->sortingOrder);
    line->lineRenderer->textureMode = config.lineTextureMode;
    const engine::Vector3 origin{engine::Random::Range(-5.5f, 1.5f), engine::Random::Range(-3.5f, 3.5f),
                                 0.0f};
    const float phase = engine::Random::Range(0.0f, 6.0f);
    for (int i = 0; i < 60; ++i) {
      const float t = 0.07f * static_cast<float>(i);
      line->AddPoint(origin + engine::Vector3{t, 0.5f * std::sin(t * 2.0f + phase), 0.0f});
    }
    engine::Destroy(line);
  }
}

struct Result {
  double cpu = 0, wall = 0;
  int frames = 0;
  int points = 0;
};

Result MeasureStroke(engine::Application& app, int run) {
  Clock::time_point next = Clock::now();
  for (int i = 0; i < 10; ++i) PacedFrame(app, next);
  // A wave across the page, a little different each run.
  auto at = [run](int k) {
    const double u = static_cast<double>(k) / MOVES;
    return std::pair<float, float>(static_cast<float>(360 + 560 * u),
                                   static_cast<float>(300 + 25 * run + 90 * std::sin(u * 6.0)));
  };
  Result r;
  const double cpu0 = CpuSeconds();
  const auto wall0 = Clock::now();
  auto [x0, y0] = at(0);
  app.InjectPointer(engine::Application::PointerAction::Press, x0, y0);
  int sent = 0;
  const int strokeFrames = static_cast<int>(std::lround(STROKE_SECONDS / FRAME_SECONDS));
  for (int f = 1; f <= strokeFrames; ++f) {
    // The moves that are due by this frame's time.
    while (sent < MOVES && (sent + 1) * STROKE_SECONDS / MOVES <= f * FRAME_SECONDS + 1e-9) {
      ++sent;
      auto [x, y] = at(sent);
      app.InjectPointer(engine::Application::PointerAction::Move, x, y);
    }
    PacedFrame(app, next);
    ++r.frames;
    if (DrawToolManager::Instance && DrawToolManager::Instance->currentLine)
      r.points = DrawToolManager::Instance->currentLine->GetPointsCount();
  }
  auto [x1, y1] = at(MOVES);
  app.InjectPointer(engine::Application::PointerAction::Release, x1, y1);
  PacedFrame(app, next);
  ++r.frames;
  r.cpu = CpuSeconds() - cpu0;
  r.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
  return r;
}

bool softwareWindow = false;

void Run(const char* what, int strokes, bool bake, int runs) {
  const std::string dataDir = (std::filesystem::temp_directory_path() / "pandelby-stroke-cpu").string();
  std::filesystem::remove_all(dataDir);
  engine::CommandLine cl;
  cl.headless = false;
  cl.width = WIDTH;
  cl.height = HEIGHT;
  cl.dataDir = dataDir;
  cl.seed = 7;
  if (softwareWindow) {  // SDL forgets hints when it quits, so again for every app
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  engine::Application app(cl);
  std::string error;
  if (!app.Init(error)) {
    std::fprintf(stderr, "stroke_cpu: %s (run it under a display: Xvfb :77 & DISPLAY=:77)\n", error.c_str());
    std::exit(1);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(app.GetRenderer().GetNative(), &info);
  if (softwareWindow) {
    SDL_Window* window = SDL_RenderGetWindow(app.GetRenderer().GetNative());
    app.GetRenderer().SetSoftwareSurface(window ? SDL_GetWindowSurface(window) : nullptr);
    if (!app.GetRenderer().UsesSoftwarePath())
      std::printf("(the window's surface cannot be drawn into directly)\n");
  }
  Merrowind::AppStart::LaunchInto("Sandbox/Draw");
  Clock::time_point next = Clock::now();
  for (int i = 0; i < 30; ++i) PacedFrame(app, next);
  if (strokes > 0) FillPage(strokes);
  auto bakers = app.GetWorld().FindObjectsOfType<StrokeBaker>();
  if (!bakers.empty()) bakers.front()->SetEnabled(bake);
  for (int i = 0; i < 10; ++i) PacedFrame(app, next);
  std::vector<double> cpu;
  Result last;
  for (int i = 0; i < runs; ++i) {
    last = MeasureStroke(app, i);
    cpu.push_back(last.cpu);
  }
  const bench::Stats s = bench::Summarise(cpu);
  std::printf(
      "%-26s renderer %-9s  stroke CPU %.3f s (max %.3f of %d runs), %d frames in %.3f s wall, %d points\n",
      what, info.name ? info.name : "?", s.median, *std::max_element(cpu.begin(), cpu.end()), runs,
      last.frames, last.wall, last.points);
  std::filesystem::remove_all(dataDir);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--software")) {
      softwareWindow = true;
    } else {
      std::fprintf(stderr, "usage: stroke_cpu [--runs N] [--software]\n");
      return 2;
    }
  }
  engine::Log::SetEcho(false);
  std::printf("one stroke of %d moves over %.1f s at %dx%d, 60 Hz frames (goal: under 0.1 s CPU)\n", MOVES,
              STROKE_SECONDS, WIDTH, HEIGHT);
  Run("empty page", 0, true, runs);
  Run("200 strokes, baked", 200, true, runs);
  Run("200 strokes, all live", 200, false, runs);
  return 0;
}
