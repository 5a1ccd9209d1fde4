// Process CPU time of one finger stroke on a drawing screen in a real window: 50 moves over
// 0.5 s, frames paced at 60 Hz, at 1280x720. Run it under a display (Xvfb :77 & DISPLAY=:77).
// Measured on the colouring screen and the drawing sandbox (or the scenes named), each on an
// empty page and on a page of 200 finished strokes with and without baking, with the window
// renderer the app picks by itself (PANDELBY_RENDERER=software|gpu forces one, as in the app).
//   stroke_cpu [--runs N] [--no-live] [SCENE...]   (--no-live: skip the slow all-live page)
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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/render/Camera.h"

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

// The page in the draw camera's world units (the baker's page rect), so strokes land on it
// whatever the screen's layout.
engine::Rect PageInWorld() {
  engine::Rect fallback = engine::Rect::MinMax(-5.5f, -4.0f, 5.7f, 4.0f);
  auto bakers = engine::World::Current()->FindObjectsOfType<StrokeBaker>();
  if (bakers.empty() || !bakers.front()->page || !bakers.front()->camera) return fallback;
  const engine::Camera& cam = *bakers.front()->camera;
  engine::Vector3 corners[4];
  bakers.front()->page->GetWorldCorners(corners);
  const engine::Canvas* canvas = bakers.front()->page->GetGameObject()->GetComponentInParent<engine::Canvas>();
  const engine::Camera* eventCamera = canvas ? canvas->GetRootCanvas()->GetEventCamera() : nullptr;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const engine::Vector3& c : corners) {
    const engine::Vector2 sp = engine::RectTransformUtility::WorldToScreenPoint(eventCamera, c);
    const engine::Vector3 w = cam.ScreenToWorldPoint({sp.x, sp.y, 0});
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return engine::Rect::MinMax(x0, y0, x1, y1);
}

// 200 finished strokes of the three textured tools, as in draw_cost, spread over the page and
// clear of its edges (a stroke reaching past the screen is never baked).
void FillPage(int strokes) {
  DrawToolManager* manager = DrawToolManager::Instance;
  if (!manager) return;
  const engine::Rect page = PageInWorld();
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
    const engine::Vector3 origin{engine::Random::Range(page.x + 0.5f, std::max(page.x + 0.5f, page.xMax() - 4.7f)),
                                 engine::Random::Range(page.y + 1.5f, page.yMax() - 1.5f), 0.0f};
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
  double redrawn = 0;  // share of the screen redrawn, summed over the frames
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
    r.redrawn += static_cast<double>(app.GetRenderer().GetRedrawnPixelCount()) / (WIDTH * HEIGHT);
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

void Run(const std::string& scene, const char* what, int strokes, bool bake, int runs) {
  const std::string dataDir = (std::filesystem::temp_directory_path() / "pandelby-stroke-cpu").string();
  std::filesystem::remove_all(dataDir);
  engine::CommandLine cl;
  cl.headless = false;
  cl.width = WIDTH;
  cl.height = HEIGHT;
  cl.dataDir = dataDir;
  cl.seed = 7;
  engine::Application app(cl);
  std::string error;
  if (!app.Init(error)) {
    std::fprintf(stderr, "stroke_cpu: %s (run it under a display: Xvfb :77 & DISPLAY=:77)\n", error.c_str());
    std::exit(1);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(app.GetRenderer().GetNative(), &info);
  std::string renderer = info.name ? info.name : "?";
  if (app.GetRenderer().UsesSoftwarePath()) renderer += "+direct";
  Merrowind::AppStart::LaunchInto(scene);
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
      "%-12s %-22s renderer %-15s stroke CPU %.3f s (max %.3f of %d runs; %.1f ms a frame), %d frames in "
      "%.3f s wall, %d points, %d baked, %.0f%% of the screen redrawn a frame\n",
      scene.c_str(), what, renderer.c_str(), s.median, *std::max_element(cpu.begin(), cpu.end()), runs,
      1000.0 * s.median / std::max(1, last.frames), last.frames, last.wall, last.points,
      bakers.empty() ? 0 : bakers.front()->GetBakedCount(), 100.0 * last.redrawn / std::max(1, last.frames - 1));
  std::filesystem::remove_all(dataDir);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  bool live = true;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--no-live")) {
      live = false;
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "usage: stroke_cpu [--runs N] [--no-live] [SCENE...]   (default: PintarDraw Sandbox/Draw)\n");
      return 2;
    } else {
      scenes.emplace_back(argv[i]);
    }
  }
  if (scenes.empty()) scenes = {"PintarDraw", "Sandbox/Draw"};
  engine::Log::SetEcho(false);
  std::printf("one stroke of %d moves over %.1f s at %dx%d, 60 Hz frames (goal: under 0.1 s CPU)\n", MOVES,
              STROKE_SECONDS, WIDTH, HEIGHT);
  for (const std::string& scene : scenes) {
    Run(scene, "empty page", 0, true, runs);
    Run(scene, "200 strokes, baked", 200, true, runs);
    if (live) Run(scene, "200 strokes, all live", 200, false, runs);
  }
  return 0;
}
