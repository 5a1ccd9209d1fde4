// Helpers of the tool-bar tests: a host opened on one of the tool-bar sandboxes, with the
// controller, the tool manager and the drawing's history at hand.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/Tool.h"
#include "Games/ArtGames/Stamps/Stamp.h"
#include "Games/ArtGames/Stamps/StampHandler.h"
#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace toolbarstest {

using namespace Merrowind::ArtGames;

class BarsScene : public ::testing::Test {
protected:
  void Open(const std::string& scene, engine::TestHost::Options options = {}) {
    host = std::make_unique<engine::TestHost>(options);
    host->Start([scene] { Merrowind::AppStart::LaunchInto(scene); });
    host->StepSeconds(0.3f);
    ui = DrawToolManagerUI::Instance;
    manager = DrawToolManager::Instance;
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(manager, nullptr);
    history = manager->GetDrawArea()->DrawingContents->GetHistory();
  }
  /// True when a captured log line contains part.
  bool LoggedPart(const std::string& part) const {
    for (const auto& line : host->LogLines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  /// The live sticker anchors in history order.
  std::vector<Stamp*> Stamps() const {
    std::vector<Stamp*> out;
    for (const auto& e : history->pool)
      if (e.transform)
        if (auto* s = e.transform->GetGameObject()->GetComponent<Stamp>()) out.push_back(s);
    return out;
  }
  /// Taps a window point (origin top-left) and lets the frame's work settle.
  void TapAt(engine::Vector2 p) {
    host->Tap(p.x, p.y);
    host->Step(2);
  }
  /// The window point (origin top-left) at the centre of a sticker's handle.
  engine::Vector2 WindowPointOf(const StampHandler* h) const {
    const engine::Vector2 s = h->ScreenPoint();
    return {s.x, static_cast<float>(host->App().GetHeight()) - s.y};
  }

  std::unique_ptr<engine::TestHost> host;
  DrawToolManagerUI* ui = nullptr;
  DrawToolManager* manager = nullptr;
  History* history = nullptr;
};

}  // namespace toolbarstest
