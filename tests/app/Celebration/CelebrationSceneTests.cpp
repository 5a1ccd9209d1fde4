/*
 * Plays the celebration scene from the outside: it finds objects by path, taps them on screen and
 * checks what is visible, logged and played. Most tests open the sandbox scene in a new host and
 * press its Show button; the last one places the celebration over a game of its own. Balloons move
 * and may lie behind the card, so tests that pop one step the host until a balloon can be reached,
 * then tap its current screen point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/CongratulationsGlobos/Globo.h"
#include "Core/Scripts/CongratulationsGlobos/GlobosPanel.h"
#include "Scenes/CelebrationPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/app/TestHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Merrowind;
using namespace engine;

namespace {

const std::string LAYER = "Celebration/Globos";
const std::string CARD = "Celebration/CongratulationsPanel/Card";

std::string Balloon(int i) { return LAYER + "/Sky/Globo" + std::to_string(i); }

// Counts how often a clip has been played since the backend began recording, so the numbers add up
// over a whole test. Any other backend gives -1, which makes even an expected count of 0 fail.
int Plays(const std::string& clip) {
  auto* null = dynamic_cast<NullAudioBackend*>(AudioSystem::Main().GetBackend());
  if (!null) return -1;
  int n = 0;
  for (const auto& r : null->GetPlayed()) n += r.clip == clip ? 1 : 0;
  return n;
}

void OpenSandbox(TestHost& host) {
  host.Start([&] { host.GetWorld().LoadSceneNow("Sandbox/Celebration"); });
}

/// A balloon whose centre is on screen and clear of the card, or nothing.
std::optional<int> TappableBalloon(TestHost& host, float width, float height) {
  GameObject* card = host.Find(CARD);
  Vector3 c[4];
  static_cast<RectTransform*>(card->GetTransform())->GetWorldCorners(c);
  for (int i = 0; i < CelebrationPrefabs::BALLOONS; ++i) {
    if (!host.IsActive(Balloon(i))) continue;
    auto p = host.ScreenPointOf(Balloon(i));
    if (!p || p->x < 40 || p->x > width - 40 || p->y < 120 || p->y > height - 120) continue;
    // Screen points count y from the top and world corners from the bottom, so one has to be
    // turned over before comparing: y 200 on a screen 720 high becomes 520. Corner 0 is the lower
    // left and corner 2 the upper right.
    const float yUp = height - p->y;
    if (p->x > c[0].x - 80 && p->x < c[2].x + 80 && yUp > c[0].y - 80 && yUp < c[2].y + 80) continue;
    return i;
  }
  return std::nullopt;
}

}  // namespace

TEST(CelebrationScene, TheButtonCheersBalloonsRiseAndPopAndClosingLogsAndAllowsAnotherShowing) {
  TestHost host;
  OpenSandbox(host);
  EXPECT_FALSE(host.IsActive(LAYER));
  EXPECT_FALSE(host.IsActive(CARD));
  ASSERT_TRUE(host.TapObject("Canvas/Show"));
  EXPECT_TRUE(host.IsActive(LAYER));
  EXPECT_TRUE(host.IsActive(CARD));
  EXPECT_EQ(Plays("Cheer"), 1);
  // No localisation here: our own words stand in for the picture instead of an empty frame.
  EXPECT_TRUE(host.Find(CARD + "/Title")->GetComponent<Text>()->IsEnabled());
  EXPECT_FALSE(host.Find(CARD + "/TitleImage")->GetComponent<Image>()->IsEnabled());

  std::optional<int> target;
  // The condition also stores the balloon it found, so target is set as soon as the wait succeeds.
  // The assert stops the test before an empty target could be read.
  ASSERT_TRUE(host.StepUntil([&] { return (target = TappableBalloon(host, 1280, 720)).has_value(); }, 4.0f));
  auto p = host.ScreenPointOf(Balloon(*target));
  host.Tap(p->x, p->y);
  EXPECT_FALSE(host.IsActive(Balloon(*target)));
  EXPECT_EQ(Plays("Pop"), 1);

  ASSERT_TRUE(host.TapObject(CARD + "/Continue"));
  EXPECT_FALSE(host.IsActive(LAYER));
  EXPECT_FALSE(host.IsActive(CARD));
  EXPECT_EQ(host.LogCount("Celebration closed"), 1);

  ASSERT_TRUE(host.TapObject("Canvas/Show"));
  // The balloon popped in the first showing has to be back in the second.
  EXPECT_TRUE(host.IsActive(Balloon(*target)));
  EXPECT_EQ(Plays("Cheer"), 2);
}

TEST(CelebrationScene, WithSoundsOffOrClipsMissingItCelebratesSilently) {
  TestHost host;
  OpenSandbox(host);
  // Written after the scene has loaded, so the setting has to be looked up when a sound is due and
  // not kept from the start.
  PreferenceStore::Main().SetInt("SoundSetting", 0);
  ASSERT_TRUE(host.TapObject("Canvas/Show"));
  std::optional<int> target;
  ASSERT_TRUE(host.StepUntil([&] { return (target = TappableBalloon(host, 1280, 720)).has_value(); }, 4.0f));
  auto p = host.ScreenPointOf(Balloon(*target));
  host.Tap(p->x, p->y);
  EXPECT_FALSE(host.IsActive(Balloon(*target)));
  EXPECT_EQ(Plays("Cheer"), 0);
  EXPECT_EQ(Plays("Pop"), 0);

  PreferenceStore::Main().SetInt("SoundSetting", 1);
  // Sound is on again here, so the missing clip is the only thing left to keep the pop silent. The
  // balloon must still vanish.
  host.Find(LAYER)->GetComponent<GlobosPanel>()->popClip = nullptr;
  host.Find("Celebration/CongratulationsPanel")->GetComponent<Congratulations>()->showClip = nullptr;
  ASSERT_TRUE(host.StepUntil([&] { return (target = TappableBalloon(host, 1280, 720)).has_value(); }, 4.0f));
  p = host.ScreenPointOf(Balloon(*target));
  host.Tap(p->x, p->y);
  EXPECT_FALSE(host.IsActive(Balloon(*target)));
  EXPECT_EQ(Plays("Pop"), 0);
}

TEST(CelebrationScene, BalloonsSpreadOverTheWholeScreenAndCrossItInAFewSecondsOnEveryShape) {
  struct Shape {
    int width, height;
  };
  for (Shape s : {Shape{1280, 720}, Shape{2400, 1080}, Shape{1024, 768}}) {
    TestHost::Options options;
    options.width = s.width;
    options.height = s.height;
    TestHost host(options);
    OpenSandbox(host);
    ASSERT_TRUE(host.TapObject("Canvas/Show"));
    // Start values beyond any screen, so the first balloon replaces both.
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < CelebrationPrefabs::BALLOONS; ++i) {
      auto p = host.ScreenPointOf(Balloon(i));
      ASSERT_TRUE(p);
      EXPECT_GT(p->y, s.height) << "balloon " << i << " starts below the screen";
      left = std::min(left, p->x);
      right = std::max(right, p->x);
    }
    // The outermost balloons must start within 15 percent of each edge: left of 192 and right of
    // 1088 on a screen 1280 wide.
    EXPECT_LT(left, s.width * 0.15f) << s.width;
    EXPECT_GT(right, s.width * 0.85f) << s.width;
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(right, static_cast<float>(s.width));

    auto card = host.ScreenPointOf(CARD);
    ASSERT_TRUE(card);
    Vector3 c[4];
    static_cast<RectTransform*>(host.Find(CARD)->GetTransform())->GetWorldCorners(c);
    EXPECT_GE(c[0].x, 0.0f);
    EXPECT_LE(c[2].x, static_cast<float>(s.width));

    // Even the slowest balloon of the first wave is over the top in a few seconds, and every
    // balloon is by six.
    host.StepSeconds(3.3f);
    // Counts balloons above the top edge, where y is negative because screen points run downwards.
    int gone = 0;
    for (int i = 0; i < CelebrationPrefabs::BALLOONS; ++i)
      gone += host.ScreenPointOf(Balloon(i))->y < 0 ? 1 : 0;
    EXPECT_GE(gone, 1) << s.width;
    host.StepSeconds(2.7f);
    for (int i = 0; i < CelebrationPrefabs::BALLOONS; ++i)
      EXPECT_LT(host.ScreenPointOf(Balloon(i))->y, 0.0f) << i;
  }
}

TEST(CelebrationScene, BuiltIntoAGameCanvasItCoversTheGameAndKeepsItsTouches) {
  // Static so that the button's handler can reach it without a capture. It outlives the test,
  // hence the reset to zero for a repeated run.
  static int gameTaps = 0;
  gameTaps = 0;
  World::RegisterScene("CelebrationOverAGame", [] {
    GameObject* canvas = Kit::Canvas("Canvas", 0);
    // Nearly fills the canvas, so a tap at 100, 100 lands on it whenever nothing lies over it.
    Kit::TextButton(canvas->GetTransform(), "Game", "UI/ButtonBlue", "Play", {0.5f, 0.5f}, {}, {1900, 1060},
                    [] { ++gameTaps; });
    CelebrationPrefabs::Congratulations(canvas->GetTransform());
  });
  TestHost host;
  host.Start([&] { host.GetWorld().LoadSceneNow("CelebrationOverAGame"); });
  // Proves that the tap reaches the game before the celebration is shown; otherwise the unchanged
  // count later would mean nothing.
  host.Tap(100, 100);
  EXPECT_EQ(gameTaps, 1);
  Congratulations* panel =
      host.Find("Canvas/Celebration/CongratulationsPanel")->GetComponent<Congratulations>();
  panel->Show();
  host.Step();
  host.Tap(100, 100);
  // A second place is tried so that the whole screen, and not just one corner, is shown to be
  // covered.
  host.Tap(640, 100);
  EXPECT_EQ(gameTaps, 1);
  ASSERT_TRUE(host.TapObject("Canvas/Celebration/CongratulationsPanel/Card/Continue"));
  EXPECT_FALSE(host.IsActive("Canvas/Celebration/Globos"));
  // The same tap counts again once the panel is closed, so nothing invisible is left over the
  // game.
  host.Tap(100, 100);
  EXPECT_EQ(gameTaps, 2);
}
