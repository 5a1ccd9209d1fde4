/*
 * Pins down how fed pointer and key events turn into touch, mouse and key state, one frame at a
 * time. The tests feed events through Input::Feed or Input::FeedSdlEvent, call Frame() so that
 * they take effect, then query the static Input. That state is shared by the whole process, so the
 * fixture clears it before and after a test. Fingers and mouse can stand in for one another, so
 * one press may show up in both kinds of query.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// The screen is 800 x 600; window y runs down, screen y up.
class InputTest : public ::testing::Test {
protected:
  // The three switches are set outright because tests turn them off and, being static, they
  // outlive a test.
  void SetUp() override {
    Input::Reset();
    // The height is what turns window y into screen y: a press at window y 100 is reported at 600
    // - 100 = 500.
    Input::SetScreenSize(800, 600);
    Input::multiTouchEnabled = true;
    Input::simulateMouseWithTouches = true;
    Input::simulateTouchesWithMouse = true;
  }
  void TearDown() override { Input::Reset(); }
  static void Frame() { Input::BeginFrame(); }
};

}  // namespace

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
  Input::Feed(InputEvent::Down(100, 100, 0));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vector2(100, 500));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::Feed(InputEvent::Move(110, 90, 0));
  // In screen terms the finger goes from (100, 500) through (110, 510) to (120, 520) within one
  // frame.
  Input::Feed(InputEvent::Move(120, 80, 0));
  Frame();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, Vector2(20, 20));  // moves add up; y flipped
  Input::Feed(InputEvent::Up(120, 80, 0));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays listed for one frame, so that a reader can see it, and then leaves the
  // list.
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

// A release fed in the same frame as its press is held back: the first frame reports the press,
// the second the release, the third neither. Otherwise a quick tap could end without being seen as
// Began.
TEST_F(InputTest, PressAndReleaseBetweenFramesShowBothPhases) {
  Input::Feed(InputEvent::Down(10, 10, 3));
  Input::Feed(InputEvent::Up(10, 10, 3));
  Input::Feed(InputEvent::Down(50, 50));
  Input::Feed(InputEvent::Up(50, 50));
  Input::Feed(InputEvent::Key("space", true));
  Input::Feed(InputEvent::Key("space", false));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_FALSE(Input::GetKeyUp("space"));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp("space"));
  EXPECT_FALSE(Input::GetKey("space"));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyUp("space"));
}

TEST_F(InputTest, MouseStandsInForATouchWhileNoFingerIsDown) {
  Input::Feed(InputEvent::Down(200, 100));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 500));
  EXPECT_EQ(Input::MousePosition(), Vector3(200, 500, 0));
  // The switch acts at once, with no Frame() between: the query itself leaves the mouse touch out.
  Input::simulateTouchesWithMouse = false;
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::simulateTouchesWithMouse = true;
  Input::Feed(InputEvent::Up(200, 100));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  // Right clicks are not touches.
  Input::Feed({InputEvent::Type::PointerDown, -1, 1, 10, 10, {}});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FirstFingerStandsInForTheMouse) {
  Input::Feed(InputEvent::Down(300, 300, 0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(300, 300, 0));
  Input::Feed(InputEvent::Down(600, 100, 1));  // a second finger moves nothing of the mouse
  Frame();
  EXPECT_EQ(Input::MousePosition(), Vector3(300, 300, 0));
  EXPECT_EQ(Input::TouchCount(), 2);
  Input::Feed(InputEvent::Up(300, 300, 0));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(0));  // the second finger does not take over
  EXPECT_EQ(Input::TouchCount(), 1);
  Input::simulateMouseWithTouches = false;
  Input::Feed(InputEvent::Down(10, 10, 0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, MultiTouchOffKeepsTheFirstFingerOnly) {
  Input::multiTouchEnabled = false;
  Input::Feed(InputEvent::Down(10, 10, 0));
  Input::Feed(InputEvent::Down(20, 20, 1));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUp) {
  for (int i = 0; i < 3; ++i) {
    Input::Feed(InputEvent::Down(100, 100, 0));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, i + 1);
    Input::Feed(InputEvent::Up(100, 100, 0));
    Frame();
    // The frame before this one shows the touch as Ended; this one removes it, so the next Down
    // starts a new touch.
    Frame();
  }
  Input::Feed(InputEvent::Down(400, 400, 0));  // far away: a new first tap
  Frame();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, SdlEventsBecomePointersAndNamedKeys) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 40;
  e.button.y = 60;
  Input::FeedSdlEvent(e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;  // a copy of a finger event: ignored
  e.button.button = SDL_BUTTON_RIGHT;
  Input::FeedSdlEvent(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 777;
  // SDL gives finger positions as fractions of the window: x is 0.5 * 800 = 400, y is 0.25 * 600 =
  // 150, which flips to 450.
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  Input::FeedSdlEvent(f);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  Input::FeedSdlEvent(k);
  k.key.keysym.sym = SDLK_F11;
  Input::FeedSdlEvent(k);
  k.key.keysym.sym = SDLK_LEFT;
  Input::FeedSdlEvent(k);
  k.key.keysym.sym = SDLK_a;
  k.key.repeat = 1;  // repeats are not presses
  Input::FeedSdlEvent(k);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  // The left button is down too, yet the count is 1: the mouse gives no touch of its own while a
  // real finger is down.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // SDL's finger 777 is our finger 0
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(400, 450));
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::GetKeyDown("f11"));
  EXPECT_TRUE(Input::GetKeyDown("left"));
  EXPECT_FALSE(Input::GetKey("a"));
  f.type = SDL_FINGERUP;
  Input::FeedSdlEvent(f);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}
