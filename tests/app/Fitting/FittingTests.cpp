/*
 * Checks how a screen fits its size: which canvas side is matched, how palette colours are read
 * and drawn, and where anchors, backgrounds and positions end up. The canvas rule and most palette
 * tests call the helpers directly, with no host. The ScreenFitting tests start a TestHost, launch
 * one small scene built here, and read the RectTransforms that its components have changed. That
 * scene is registered by name during static initialisation, so it is there before a test launches
 * it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/Canvas/AutoSizerBackground.h"
#include "Core/Scripts/Canvas/AvailableColors.h"
#include "Core/Scripts/Canvas/CanvasRegule.h"
#include "Core/Scripts/Canvas/CopyRectTransformIfTargetDisabled.h"
#include "Core/Scripts/Canvas/OverrideTransformIfTargetDisabled.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/app/TestHost.h"
#include "engine/core/Random.h"
#include "engine/render/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

using namespace Merrowind;
using namespace engine;

// A match of 1 follows the height and 0 the width. The limit itself belongs to the width side:
// 1920/1080 is about 1.78 and gives 1, while 1700/1000 is exactly 1.7 and gives 0.
TEST(CanvasRegule, WideScreensMatchHeightAndTabletsMatchWidth) {
  struct Case {
    float w, h, match;
  };
  const Case cases[] = {
      {1920, 1080, 1},  // 16:9 phone
      {2400, 1080, 1},  // 20:9 phone
      {1600, 720, 1},   // 20:9 phone with fewer pixels than the reference is wide: full height kept
      {1024, 768, 0},   // 4:3 tablet
      {2048, 1536, 0},  // 4:3 tablet, large
      {1700, 1000, 0},  // exactly 1.7
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanvasRegule::MatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
  }
}

// Asking for more colours than the palette holds gives an empty list, not a shorter one. With 0, 1
// and 3 excluded, a request for three must return 2 first and then fill up with two different
// excluded indices.
TEST(AvailableColors, DrawsWithoutRepeatsAndKeepsExcludedColoursForLast) {
  AvailableColors palette;
  palette._colors = {Color::Red(), Color::Green(), Color::Blue(), Color::Yellow()};
  // A fixed seed makes the twenty rounds draw the same way on each run.
  Random::Seed(3);
  EXPECT_TRUE(palette.GetRandomColorsWithoutRepeat(5).empty());
  EXPECT_TRUE(palette.GetRandomColorsWithoutRepeat(0).empty());
  for (int round = 0; round < 20; ++round) {
    auto four = palette.GetRandomColorsWithoutRepeat(4);
    std::sort(four.begin(), four.end());
    EXPECT_EQ(four, (std::vector<int>{0, 1, 2, 3}));
    auto picks = palette.GetRandomColorsWithoutRepeatExcludingList(3, {0, 1, 3});
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0], 2);  // the only colour not kept back comes first
    EXPECT_NE(picks[1], picks[2]);
    EXPECT_NE(picks[1], 2);
    EXPECT_NE(picks[2], 2);
  }
  EXPECT_TRUE(palette.GetRandomColorsWithoutRepeatExcludingList(5, {}).empty());
}

TEST(AvailableColors, ReadsHexAndNumberColoursAndRejectsOtherShapes) {
  auto p = AvailableColors::FromJson(nlohmann::json::parse(R"({"colors":["#ff0000",[0,0.5,1],[1,1,1,0.25]]})"));
  ASSERT_TRUE(p);
  ASSERT_EQ(p->Colors().size(), 3u);
  EXPECT_EQ(p->Colors()[0], Color::Red());
  EXPECT_FLOAT_EQ(p->Colors()[1].g, 0.5f);
  EXPECT_FLOAT_EQ(p->Colors()[2].a, 0.25f);
  // Rejected in turn: a colour name, a list of two numbers, a missing "colors" key and a top level
  // that is not an object.
  for (const char* bad : {R"({"colors":["red"]})", R"({"colors":[[1,2]]})", R"({"colours":[]})", "[1]"}) {
    EXPECT_FALSE(AvailableColors::FromJson(nlohmann::json::parse(bad))) << bad;
  }
}

TEST(AvailableColors, LoadsAsADataAsset) {
  TestHost host;  // its asset root is the built assets folder
  const std::string folder = "Test-" + std::to_string(getpid());  // parallel runs stay apart
  const std::string dir = Assets::GetRoot() + "/" + folder;
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/Palette.json") << R"({"colors":["#00ff00","#0000ff"]})";
  auto palette = Resources::Load<AvailableColors>(folder + "/Palette");
  // Removed before the assertion, so a failed load leaves no folder behind among the assets.
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->Colors().size(), 2u);
  Resources::Clear();
}

namespace {

// Copier and Overrider watch the inactive Hidden node, so they must act. Keeper watches the active
// Shown node and must stay where it is. The background starts 1000 wide, narrower than the canvas,
// so widening can be seen.
void BuildFittingScene() {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Kit::Stretch(Kit::Node(canvas->GetTransform(), "Safe"))->GetGameObject()->AddComponent<SafeArea>();
  RectTransform* bg = Kit::Node(canvas->GetTransform(), "Background", {0.5f, 0.5f}, {}, {1000, 1080});
  bg->GetGameObject()->AddComponent<AutoSizerBackground>();
  RectTransform* hidden = Kit::Node(canvas->GetTransform(), "Hidden", {0.5f, 0.5f}, {300, -200});
  hidden->GetGameObject()->SetActive(false);
  RectTransform* shown = Kit::Node(canvas->GetTransform(), "Shown", {0.5f, 0.5f}, {-300, 0});
  auto* copy = Kit::Node(canvas->GetTransform(), "Copier", {0.5f, 0.5f}, {10, 10})
                   ->GetGameObject()
                   ->AddComponent<CopyRectTransformIfTargetDisabled>();
  copy->target = hidden;
  auto* keep = Kit::Node(canvas->GetTransform(), "Keeper", {0.5f, 0.5f}, {20, 20})
                   ->GetGameObject()
                   ->AddComponent<CopyRectTransformIfTargetDisabled>();
  keep->target = shown;
  auto* over = Kit::Node(canvas->GetTransform(), "Overrider", {0.5f, 0.5f}, {5, 6})
                   ->GetGameObject()
                   ->AddComponent<OverrideTransformIfTargetDisabled>();
  over->target = hidden;
  over->override_position_y = true;
  over->position_y = -99;
  over->override_scale = true;
  over->scale = {2, 2, 1};
}

// The comma operator runs the registration for its effect and leaves true as the constant's value.
const bool g_registered = (World::RegisterScene("Test/Fitting", BuildFittingScene), true);

RectTransform* RectOf(TestHost& host, const std::string& path) {
  return dynamic_cast<RectTransform*>(host.Find(path)->GetTransform());
}

}  // namespace

TEST(ScreenFitting, TheSafePanelTakesTheSafeAreaAsAnchors) {
  TestHost::Options o;
  o.width = 2400;
  o.height = 1080;
  // The rectangle counts y from the top, while anchors count from the bottom: 1080 - 1030 leaves
  // 50 below, so the lower anchor is 50/1080. Across, 120/2400 is 0.05 and (120 + 2160)/2400 is
  // 0.95.
  o.safeArea = engine::Rect(120, 0, 2160, 1030);  // a notch at the left, a bar at the bottom
  TestHost host(o);
  host.Start([] { AppStart::LaunchInto("Test/Fitting"); });
  RectTransform* safe = RectOf(host, "Canvas/Safe");
  EXPECT_NEAR(safe->GetAnchorMin().x, 0.05f, 1e-4f);
  EXPECT_NEAR(safe->GetAnchorMin().y, 50.0f / 1080.0f, 1e-4f);
  EXPECT_NEAR(safe->GetAnchorMax().x, 0.95f, 1e-4f);
  EXPECT_NEAR(safe->GetAnchorMax().y, 1.0f, 1e-4f);
}

TEST(ScreenFitting, WithoutCutOutsTheSafePanelCoversTheScreen) {
  TestHost host;
  host.Start([] { AppStart::LaunchInto("Test/Fitting"); });
  RectTransform* safe = RectOf(host, "Canvas/Safe");
  EXPECT_EQ(safe->GetAnchorMin(), Vector2(0, 0));
  EXPECT_EQ(safe->GetAnchorMax(), Vector2(1, 1));
}

TEST(ScreenFitting, BackgroundsWidenToTheCanvasAndLayoutFollowsHiddenTargets) {
  TestHost host;  // 1280x720 under a 1920x1080 reference matching height: the canvas is 1920 wide
  host.Start([] { AppStart::LaunchInto("Test/Fitting"); });
  host.Step();
  // Matching height scales by 720/1080, and 1280 divided by that is 1920.
  EXPECT_NEAR(RectOf(host, "Canvas/Background")->GetSizeDelta().x, 1920.0f, 0.5f);
  EXPECT_EQ(RectOf(host, "Canvas/Copier")->GetAnchoredPosition(), Vector2(300, -200));
  EXPECT_EQ(RectOf(host, "Canvas/Keeper")->GetAnchoredPosition(), Vector2(20, 20));
  // Only y and scale are switched on for overriding, so x keeps its own 5.
  EXPECT_EQ(RectOf(host, "Canvas/Overrider")->GetAnchoredPosition(), Vector2(5, -99));
  EXPECT_EQ(RectOf(host, "Canvas/Overrider")->GetLocalScale(), Vector3(2, 2, 1));
  // One line each: Keeper's target is shown, so it adds no second "copied".
  EXPECT_EQ(host.LogCount("copied"), 1);
  EXPECT_EQ(host.LogCount("overrided"), 1);
}
