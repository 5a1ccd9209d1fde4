// Memory over menu -> game -> menu round trips, headless with software rendering: the resident
// set after each trip, so growth from leaked scenes, textures or callbacks shows.
//   menu_soak [--trips N] [--json]
#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/GameSelection/SelectGameButton.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {

// A stand-in game: a canvas with a picture, left through the curtain like every game.
void SoakGame() {
  engine::GameObject* canvas = Merrowind::Kit::Canvas("Canvas", 0);
  Merrowind::Kit::Background(canvas->GetTransform(), "MainMenu/Background");
  auto* scenes = engine::GameObject::Create("SceneManager")->AddComponent<Merrowind::SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  scenes->_backScene = "MainMenu";
}

bool RunUntil(engine::Application& app, const std::string& scene, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    app.Frame();
    if (app.GetWorld().GetActiveScene().GetName() == scene) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int trips = 50;
  bool json = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--trips") && i + 1 < argc) {
      trips = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--json")) {
      json = true;
    } else {
      std::fprintf(stderr, "usage: menu_soak [--trips N] [--json]\n");
      return 2;
    }
  }
  // The first game of the menu's order, unless this build has the real one.
  const std::string game = "Letras";
  if (!engine::World::HasScene(game)) engine::World::RegisterScene(game, SoakGame);

  engine::Log::SetEcho(false);
  const std::string dataDir = (std::filesystem::temp_directory_path() / "pandelby-menu-soak").string();
  std::filesystem::remove_all(dataDir);
  // A returning family: welcome seen, consent answered, so the trips start from the bare menu.
  bench::WriteReturningFamily(dataDir);
  auto started = bench::StartHeadless("menu_soak", 1280, 720, dataDir);
  engine::Application& app = *started;
  Merrowind::AppStart::Launch();
  if (!RunUntil(app, "MainMenu", 600)) return 1;
  std::vector<double> rss;
  for (int trip = 0; trip <= trips; ++trip) {
    for (int i = 0; i < 240; ++i) app.Frame();  // the menu settles: intro, tutorial, idle
    rss.push_back(bench::StatusMb("VmRSS:"));
    if (trip == trips) break;
    Merrowind::SelectGameButton* button = nullptr;
    for (auto* b : app.GetWorld().FindObjectsOfType<Merrowind::SelectGameButton>())
      if (b->_sceneName == game) button = b;
    if (!button || !button->Btn()) return 1;
    button->Btn()->onClick.Raise();
    if (!RunUntil(app, game, 600)) return 1;
    for (int i = 0; i < 120; ++i) app.Frame();
    Merrowind::SceneManagerController::Instance->ChangeBack();
    if (!RunUntil(app, "MainMenu", 600)) return 1;
  }
  std::filesystem::remove_all(dataDir);
  // The first trips fill the shared caches (pictures, clips, fonts of both scenes); growth is
  // measured from the fifth trip on.
  const size_t warm = std::min<size_t>(5, rss.size() - 1);
  const double first = rss[warm], last = rss.back();
  if (json) {
    std::printf("{\"trips\":%d,\"rss_start_mb\":%.1f,\"rss_warm_mb\":%.1f,\"rss_last_mb\":%.1f}\n", trips,
                rss.front(), first, last);
  } else {
    for (size_t i = 0; i < rss.size(); i += (i < 5 ? 1 : 10 - i % 10)) std::printf("after %3zu trips: RSS %6.1f MB\n", i, rss[i]);
    std::printf("growth from trip %zu to %d: %+.1f MB\n", warm, trips, last - first);
  }
  return 0;
}
