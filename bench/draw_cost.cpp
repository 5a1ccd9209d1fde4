// Cost of the drawing engine: AddPoint as a stroke grows to 50, 200 and 1000 kept points (every
// kept point re-smooths the whole stroke), and the frame cost of the drawing sandbox with 200
// finished strokes of the three textured tools and 50 running paint drips, headless with software
// rendering at 1280x720 and 1920x1080 (update and render CPU milliseconds, median and p99), with
// every line drawing itself ("live") and with the finished strokes baked into one picture
// ("baked"), and the first frame after an undo, which redraws that picture.
//   draw_cost [--frames N] [google benchmark flags]
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/Line.h"
#include "Games/ArtGames/Draw/Material.h"
#include "Games/ArtGames/Draw/PaintLine.h"
#include "Games/ArtGames/Draw/StrokeBaker.h"
#include "Games/ArtGames/Draw/ToolConfig.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

using namespace Merrowind::ArtGames;

namespace {

// A wandering finger path, one point per 0.06 world units (just over the kept distance).
engine::Vector3 PathPoint(int i) {
  const float s = 0.06f * static_cast<float>(i);
  return {-5.0f + std::fmod(s, 10.0f), 3.0f * std::sin(s * 0.7f) + 0.5f * std::sin(s * 3.1f), 0.0f};
}

// One AddPoint on a stroke that already keeps n - 1 points.
void BM_AddPoint(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  Line* line = DrawPrefabs::Line(nullptr, false)->GetComponent<Line>();
  for (int i = 0; i < n - 1; ++i) line->AddPoint(PathPoint(i));
  if (line->GetPointsCount() != n - 1) state.SkipWithError("points were dropped");
  const engine::Vector3 next = PathPoint(n - 1);
  for (auto _ : state) {
    line->points.resize(static_cast<size_t>(n - 1));
    line->AddPoint(next);
    benchmark::DoNotOptimize(line->lineRenderer->GetPositionCount());
  }
  state.counters["kept"] = static_cast<double>(line->GetPointsCount());
  state.counters["drawn"] = static_cast<double>(line->lineRenderer->GetPositionCount());
}
BENCHMARK(BM_AddPoint)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Fills the sandbox page: strokes as the tools leave them (in the history), then drips that keep running.
void FillPage(int strokes, int drips) {
  DrawToolManager* manager = DrawToolManager::Instance;
  if (!manager) return;
  DrawingContents* contents =
      manager->GetDrawArea() ? manager->GetDrawArea()->DrawingContents.Get() : nullptr;
  auto tools = DrawPrefabs::StandardTools();
  engine::Transform* parent = manager->_originalDrawTransform.Get();
  engine::Random::Seed(5);
  for (int s = 0; s < strokes; ++s) {
    const auto& config = *tools[static_cast<size_t>(s % 3)]->_config;
    Line* line = DrawPrefabs::Line(parent, false)->GetComponent<Line>();
    line->SetMaterial(config.drawMaterial);
    line->SetWidth(config.lineThicknessFactor, config.lineThicknessFactor);
    line->SetColor(Gradient::Solid(engine::Color(engine::Random::Value(), engine::Random::Value(), 0.5f)));
    line->SetSortingOrder(contents ? contents->IncreaseSortingOrder() : s + 1);
    if (contents) contents->AddObjectToHistory(line->GetTransform(), line->sortingOrder);
    line->lineRenderer->textureMode = config.lineTextureMode;
    // A stroke of about 4 world units somewhere on the page.
    const engine::Vector3 origin{engine::Random::Range(-5.5f, 1.5f), engine::Random::Range(-3.5f, 3.5f),
                                 0.0f};
    const float phase = engine::Random::Range(0.0f, 6.0f);
    for (int i = 0; i < 60; ++i) {
      const float t = 0.07f * static_cast<float>(i);
      line->AddPoint(origin + engine::Vector3{t, 0.5f * std::sin(t * 2.0f + phase), 0.0f});
    }
    engine::Destroy(line);
  }
  for (int d = 0; d < drips; ++d) {
    PaintLine* drip = DrawPrefabs::PaintLine(parent)->GetComponent<PaintLine>();
    const engine::Vector3 at{engine::Random::Range(-5.5f, 5.5f), engine::Random::Range(-3.0f, 3.5f), 0.0f};
    drip->GetLineRenderer()->startColor = drip->GetLineRenderer()->endColor = engine::Color(0.2f, 0.4f, 0.9f);
    drip->GetLineRenderer()->sortingOrder = strokes + d;
    drip->SetWidthDetails(0.3f, 0.08f);
    drip->SetPointsDetails(at, {at.x, at.y - engine::Random::Range(0.2f, 1.3f), 0.0f});
    drip->SetMoveLerpSpeed(0.05f);  // slow, so they are still running while measured
    drip->SetWidthLerpSpeed(0.05f);
    drip->Begin();
  }
}

struct FrameStats {
  bench::Stats update, render;
};

FrameStats MeasureFrames(engine::Application& app, int frames) {
  std::vector<double> update, render;
  for (int i = 0; i < frames; ++i) {
    app.Frame();
    render.push_back(app.GetLastRenderMilliseconds());
    update.push_back(app.GetLastFrameMilliseconds() - app.GetLastRenderMilliseconds());
  }
  return {bench::Summarise(update), bench::Summarise(render)};
}

void Print(const char* what, int w, int h, size_t lines, const FrameStats& s) {
  std::printf("page %4dx%-4d %-6s %zu lines  update %6.3f ms (p99 %6.3f)  render %7.3f ms (p99 %7.3f)\n", w,
              h, what, lines, s.update.median, s.update.p99, s.render.median, s.render.p99);
}

void MeasurePage(int w, int h, int frames) {
  const std::string dataDir = (std::filesystem::temp_directory_path() / "pandelby-draw-cost").string();
  std::filesystem::remove_all(dataDir);
  auto started = bench::StartHeadless("draw_cost", w, h, dataDir);
  engine::Application& app = *started;
  Merrowind::AppStart::LaunchInto("Sandbox/Draw");
  for (int i = 0; i < 30; ++i) app.Frame();
  FillPage(200, 50);
  for (int i = 0; i < 30; ++i) app.Frame();
  const size_t lines = app.GetWorld().FindObjectsOfType<engine::LineRenderer>().size();
  auto bakers = app.GetWorld().FindObjectsOfType<StrokeBaker>();
  StrokeBaker* baker = bakers.empty() ? nullptr : bakers.front();
  if (baker) baker->SetEnabled(false);
  for (int i = 0; i < 3; ++i) app.Frame();
  Print("live", w, h, lines, MeasureFrames(app, frames));
  if (!baker) return;
  baker->SetEnabled(true);
  for (int i = 0; i < 3; ++i) app.Frame();
  Print("baked", w, h, lines, MeasureFrames(app, frames));
  std::printf("                       %d of %zu lines baked, picture %dx%d\n", baker->GetBakedCount(), lines,
              baker->GetPicture() ? baker->GetPicture()->GetWidth() : 0,
              baker->GetPicture() ? baker->GetPicture()->GetHeight() : 0);

  // Each undo hides the newest stroke: the next frame redraws the picture.
  History* history = DrawToolManager::Instance->GetDrawArea()->DrawingContents->GetHistory();
  std::vector<double> undo;
  for (int i = 0; i < 20; ++i) {
    const int rebuilds = baker->GetRebuildCount();
    history->UnDo();
    app.Frame();
    if (baker->GetRebuildCount() != rebuilds + 1) std::printf("undo %d: no redraw\n", i);
    undo.push_back(app.GetLastFrameMilliseconds());
    for (int k = 0; k < 3; ++k) app.Frame();
  }
  const bench::Stats u = bench::Summarise(undo);
  std::printf("page %4dx%-4d first frame after an undo %7.3f ms (p99 %7.3f), %zu undos\n", w, h, u.median,
              u.p99, undo.size());
  std::filesystem::remove_all(dataDir);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::max(1, std::atoi(argv[++i]));
    else
      rest.push_back(argv[i]);
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine::Log::SetEcho(false);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) MeasurePage(w, h, frames);
  return 0;
}
