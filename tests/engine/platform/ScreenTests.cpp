/*
 * Checks the static Screen settings: safe area, sleep timeout, dpi and frame rate. Setters store a
 * value and getters work out the effective one, clipped to the screen or replaced by a default. As
 * the state is shared, the fixture resets it around the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Screen.h"

using engine::PixelRect;
using engine::Screen;

namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUnlessSetAndStaysOnScreen) {
  Screen::SetSize(1280, 720);
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{0, 0, 1280, 720}));
  Screen::SetSize(1024, 768);  // follows the size while none is set
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{0, 0, 1024, 768}));

  Screen::SetSafeArea(PixelRect{40, 0, 944, 700});
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{40, 0, 944, 700}));
  // The right edge 40 + 944 = 984 is cut to 800, leaving a width of 760; the height drops from 700
  // to 600.
  Screen::SetSize(800, 600);  // a smaller window clips it
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{40, 0, 760, 600}));
  Screen::SetSafeArea(PixelRect{900, 0, 10, 10});  // entirely off screen: whole screen instead
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{0, 0, 800, 600}));
  // 1 + INT32_MAX does not fit in 32 bits, so the clipping must not add them as such; the result
  // is 800 - 1 by 600 - 1.
  Screen::SetSafeArea(PixelRect{1, 1, INT32_MAX, INT32_MAX});
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{1, 1, 799, 599}));
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::GetSafeArea(), (PixelRect{0, 0, 800, 600}));
}

TEST_F(ScreenTest, SafeAreaTextIsFourWholePixelValues) {
  EXPECT_EQ(Screen::ParseSafeArea("0,0,100,50"), (PixelRect{0, 0, 100, 50}));
  EXPECT_EQ(Screen::ParseSafeArea("10,20,30,40"), (PixelRect{10, 20, 30, 40}));
  // Width and height must be above zero, spaces and plus signs are refused, and the last entry is
  // too large for a 32-bit integer.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,0,4", "1,2,3,-4", "-1,0,3,4", "a,b,c,d", "1,2,3,4x",
                          " 1,2,3,4", "+1,2,3,4", "1;2;3;4", "1,,3,4", "1,2,3,99999999999"}) {
    EXPECT_FALSE(Screen::ParseSafeArea(bad).has_value()) << '"' << bad << '"';
  }
}

TEST_F(ScreenTest, SleepTimeoutReachesTheInstalledHandler) {
  std::vector<int> applied;
  Screen::SetSleepTimeout(Screen::NEVER_SLEEP);  // stored while nothing applies it (headless)
  // Installing a handler passes it the stored timeout at once, which is why applied starts with
  // NEVER_SLEEP.
  Screen::SetSleepHandler([&](int seconds) { applied.push_back(seconds); });
  Screen::SetSleepTimeout(Screen::SYSTEM_SETTING);
  Screen::SetSleepTimeout(30);
  EXPECT_EQ(applied, (std::vector<int>{Screen::NEVER_SLEEP, Screen::SYSTEM_SETTING, 30}));
  EXPECT_EQ(Screen::GetSleepTimeout(), 30);

  // The handler holds a reference to the local applied, so it must be gone before the test
  // returns.
  Screen::SetSleepHandler(nullptr);
  Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
  EXPECT_EQ(applied.size(), 3u);
}

TEST_F(ScreenTest, DesktopHooksNeedNoVideoSubsystem) {
  // Headless runs never start SDL video: the desktop hooks must be harmless there.
  Screen::UseDesktopSleepHandler();
  Screen::SetSleepTimeout(Screen::NEVER_SLEEP);
  Screen::SetDpi(96.0f);
  // With no display to ask, the call returns false and leaves the dpi at 96.
  EXPECT_FALSE(Screen::ReadDpiFromDisplay(0));
  EXPECT_EQ(Screen::GetDpi(), 96.0f);
}

TEST_F(ScreenTest, FrameRateFallsBackToTheDefault) {
  EXPECT_EQ(Screen::GetTargetFrameRate(), Screen::DEFAULT_FRAME_RATE);
  Screen::SetTargetFrameRate(30);
  EXPECT_EQ(Screen::GetTargetFrameRate(), 30);
  Screen::SetTargetFrameRate(0);
  EXPECT_EQ(Screen::GetTargetFrameRate(), Screen::DEFAULT_FRAME_RATE);
}

}  // namespace
