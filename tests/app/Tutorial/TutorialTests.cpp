/*
 * Tests the tutorial controller and the helper hand in a bare world, stepped by hand at sixty
 * frames a second. TutorialWorld connects the shared tween manager and the log capture to that
 * world and undoes both afterwards; Tutorial and Helper build the objects on top of it. Timings
 * are pinned by stepping to just before and just after a moment, and paths by recording the hand's
 * place on each frame. Timing fields are set before the first step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Scripts/Tutorial/HandPress.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Services/Tutorials/PointerHelper/HelperHand.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Merrowind;
using namespace engine;

namespace {

/// A world stepped at 60 frames a second with tweens running and the log captured.
class TutorialWorld : public ::testing::Test {
protected:
  // The tween manager and the log are process-wide, so what is set up here has to be undone in the
  // destructor.
  TutorialWorld() {
    Log::SetEcho(false);
    Log::BeginCapture();
    TweenManager::Main().AttachTo(world);
  }
  ~TutorialWorld() override {
    // The listeners refer to locals of a test that has already returned, while PressComplete lives
    // on.
    for (auto id : listeners) HandPress::PressComplete.Remove(id);
    // Cleared while the world still exists, since members are destroyed only after this body ends.
    TweenManager::Main().Clear();
    Log::EndCapture();
    Log::SetEcho(true);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }
  // Rounds to the nearest frame, so 0.2 s is 12 frames. Plain truncation could lose a frame when
  // the product falls just short of a whole number.
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  World world;
  // Ids of PressComplete listeners; a test that adds one here needs no removal of its own.
  std::vector<Event<>::Id> listeners;
};

/// A tutorial object with its two markers and a hand below it.
class Tutorial : public TutorialWorld {
protected:
  // Builds a new tutorial and points root and hand at it, dropping any earlier pair. Callers
  // adjust the timings on the returned controller before they step the world.
  TutorialController* Make(TypeTutorial type, Vector3 from, Vector3 to) {
    world.BeginConstruction();
    root = GameObject::Create("Tutorial");
    GameObject* init = GameObject::Create("InitPoint", root->GetTransform());
    init->GetTransform()->SetPosition(from);
    GameObject* end = GameObject::Create("EndPoint", root->GetTransform());
    end->GetTransform()->SetPosition(to);
    hand = GameObject::Create("Hand", root->GetTransform());
    // Hidden from the outset, so a test can tell when the tutorial shows it.
    hand->SetActive(false);
    auto* t = root->AddComponent<TutorialController>();
    t->type = type;
    t->initPoint = init->GetTransform();
    t->endPoint = end->GetTransform();
    t->handTransform = hand->GetTransform();
    world.EndConstruction();
    return t;
  }

public:
  // Public because CountReturns is a free function and reads it from outside the class.
  Vector3 HandAt() const { return hand->GetTransform()->GetPosition(); }

protected:
  GameObject* root = nullptr;
  GameObject* hand = nullptr;
};

/// Counts how often the moving hand is put back at its start.
int CountReturns(Tutorial& t, World& world, Vector3 start, float seconds,
                 std::vector<Vector3>* trail = nullptr) {
  int returns = 0;
  // Starting from the start point keeps frames spent waiting there from counting as a return.
  Vector3 last = start;
  for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
    world.Step(1.0f / 60.0f);
    const Vector3 now = t.HandAt();
    if (trail) trail->push_back(now);
    // Counts arrivals, not frames at rest: start, away, start, start makes one return. The
    // comparison is exact, so the hand must be put back on precisely the same point.
    if (now == start && last != start) ++returns;
    last = now;
  }
  return returns;
}

}  // namespace

// ----- Move ---------------------------------------------------------------------------------

TEST_F(Tutorial, MoveWaitsThenMakesExactlyTwoPassesAndSwitchesItselfOff) {
  const Vector3 from{100, 100, 0}, to{100, 400, 0};
  TutorialController* t = Make(TypeTutorial::Move, from, to);
  // Long enough that the time limit cannot cut the two passes short.
  t->timeToAppear = 30.0f;
  StepSeconds(4.1f);
  EXPECT_FALSE(hand->IsActiveSelf());
  // With the wait left at its default, the hand is hidden at 4.1 s and showing at 4.3 s.
  StepSeconds(0.2f);
  EXPECT_TRUE(hand->IsActiveSelf());
  EXPECT_EQ(HandAt(), from);
  EXPECT_TRUE(t->isRunning);
  EXPECT_EQ(CountReturns(*this, world, from, 8.0f), 2);
  EXPECT_FALSE(root->IsActiveSelf());
  EXPECT_EQ(Log::Count("End tutorial"), 1);
  EXPECT_TRUE(Log::Contains("300"));  // the speed: the whole way in one second
}

TEST_F(Tutorial, MoveTravelsTheWholeWayInAboutOneSecond) {
  const Vector3 from{0, 0, 0}, to{0, 300, 0};
  TutorialController* t = Make(TypeTutorial::Move, from, to);
  t->timeToWaitPress = 0.0f;
  t->timeToAppear = 30.0f;
  std::vector<Vector3> trail;
  CountReturns(*this, world, from, 2.0f, &trail);
  int firstMove = -1, top = -1;
  for (int i = 0; i < static_cast<int>(trail.size()); ++i) {
    if (firstMove < 0 && trail[i].y > 0.0f) firstMove = i;
    // Slightly under 300 to allow for rounding as the steps add up, yet well above the 295 reached
    // one step earlier.
    if (top < 0 && trail[i].y >= 299.8f) top = i;
  }
  ASSERT_GE(firstMove, 0);
  ASSERT_GE(top, 0);
  // The first step lands on 5 at index firstMove and the sixtieth on 300, which is 59 frames
  // later.
  EXPECT_NEAR(top - firstMove, 59, 1);  // 60 steps of a sixtieth of the way
  EXPECT_NEAR(trail[firstMove].y, 5.0f, 0.01f);
}

TEST_F(Tutorial, MoveEndsEarlyOnceItsTimeIsUp) {
  const Vector3 from{0, 0, 0}, to{0, 600, 0};
  TutorialController* t = Make(TypeTutorial::Move, from, to);
  t->timeToWaitPress = 0.0f;
  t->timeToAppear = 0.5f;
  Step(2);
  EXPECT_EQ(CountReturns(*this, world, from, 3.0f), 0);
  EXPECT_FALSE(root->IsActiveSelf());
  // 600 units in a second is 10 a frame, so the tolerance of 12 allows for little more than one
  // frame either way.
  EXPECT_NEAR(HandAt().y, 300.0f, 12.0f);  // half way when the half second ran out
}

TEST_F(Tutorial, MoveToAnEndBelowTheStartArrivesAfterItsFirstFrameOfMovement) {
  const Vector3 from{0, 500, 0}, to{0, 100, 0};
  TutorialController* t = Make(TypeTutorial::Move, from, to);
  t->timeToWaitPress = 0.0f;
  t->timeToAppear = 30.0f;
  Step(2);
  StepSeconds(0.5f);
  std::vector<Vector3> trail;
  // Both returns still lie ahead after the 32 frames already stepped, so the trail covers both
  // passes.
  EXPECT_EQ(CountReturns(*this, world, from, 2.0f, &trail), 2);
  float lowest = from.y;
  for (const Vector3& p : trail) lowest = std::min(lowest, p.y);
  // 400 / 60 is about 6.67, so the hand gets no lower than about 493.3 before it is put back.
  EXPECT_NEAR(lowest, from.y - 400.0f / 60.0f, 0.5f);  // one frame's step, never more
  EXPECT_FALSE(root->IsActiveSelf());
}

// ----- Press --------------------------------------------------------------------------------

TEST_F(Tutorial, PressPlacesAndShowsTheHandAndItsEndRaisesPressCompleteAndHidesOnlyTheHand) {
  const Vector3 from{320, 240, 0};
  TutorialController* t = Make(TypeTutorial::Press, from, from);
  auto* press = hand->AddComponent<HandPress>();
  t->handPress = press;
  int completes = 0;
  // Stored in listeners, so the fixture removes it even if the test stops early.
  listeners.push_back(HandPress::PressComplete.Add([&] { ++completes; }));
  StepSeconds(4.1f);
  EXPECT_FALSE(hand->IsActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hand->IsActiveSelf());
  EXPECT_EQ(HandAt(), from);
  // The animation's end event calls the operation by name.
  EXPECT_TRUE(hand->SendMessage(HandPress::END_EVENT));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(hand->IsActiveSelf());
  // Unlike a move, a press leaves the tutorial object itself active.
  EXPECT_TRUE(root->IsActiveSelf());
}

TEST_F(TutorialWorld, EndingAPressWithNobodyListeningJustHidesTheHand) {
  GameObject* go = GameObject::Create("Hand");
  auto* press = go->AddComponent<HandPress>();
  // Called directly, without a step or a controller, so what is tested is the raising of an event
  // that has no listeners.
  press->OnEndPressAnimation();
  EXPECT_FALSE(go->IsActiveSelf());
}

// ----- the game timelines -------------------------------------------------------------------

TEST_F(Tutorial, GameTimelinesRunTheirLengthLeaveTheHandInPlaceAndSwitchOff) {
  struct Case {
    TypeTutorial type;
    float seconds;
    // True when the hand is left at the end marker, false when it is back at the start.
    bool endsAtEnd;
  };
  const Vector3 from{100, 100, 0}, to{500, 300, 0};
  for (Case c : {Case{TypeTutorial::Maze, 4.0f, true}, Case{TypeTutorial::MagicPaint, 6.6f, false}}) {
    // Clears tweens of the previous round, which shares this world and the tween manager.
    TweenManager::Main().Clear();
    Make(c.type, from, to);
    Step();
    EXPECT_EQ(HandAt(), from);
    StepSeconds(0.9f);
    EXPECT_FALSE(hand->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(hand->IsActiveSelf());
    // For the 4 s case, 1 + 54 + 12 + 165 frames make 232, or 3.87 s, with the tutorial still on.
    // The 15 frames below bring it to 247, or 4.12 s, when it must be off.
    StepSeconds(c.seconds - 1.25f);
    EXPECT_TRUE(root->IsActiveSelf()) << static_cast<int>(c.type);
    StepSeconds(0.25f);
    EXPECT_FALSE(root->IsActiveSelf()) << static_cast<int>(c.type);
    EXPECT_EQ(HandAt(), c.endsAtEnd ? to : from);
    EXPECT_EQ(hand->GetTransform()->GetLocalScale(), Vector3::One());
  }
}

TEST_F(Tutorial, PixelShowsThePictureAndPressesTheButtonTwice) {
  TutorialController* t = Make(TypeTutorial::Pixel, {200, 200, 0}, {200, 200, 0});
  // The hand object is active here and its Image starts disabled, because this type shows and
  // hides the picture instead of the object.
  hand->SetActive(true);
  auto* picture = hand->AddComponent<Image>();
  picture->SetEnabled(false);
  t->HandImage = picture;
  GameObject* buttonObject = GameObject::Create("Button");
  auto* button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  t->btnToPress = button;
  StepSeconds(1.2f);
  EXPECT_FALSE(picture->IsEnabled());
  // The picture is off at 1.2 s and on by 1.4 s.
  StepSeconds(0.2f);
  EXPECT_TRUE(picture->IsEnabled());
  StepSeconds(1.2f);  // 2.6 s: past the first press
  EXPECT_EQ(clicks, 1);
  StepSeconds(2.4f);  // 5.0 s: both presses and the last release are over
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(picture->IsEnabled());
  EXPECT_FALSE(root->IsActiveSelf());
}

// ----- the helper hand ----------------------------------------------------------------------

namespace {

// Fixture for a HelperHand whose picture is a child object, so the picture can be hidden while the
// hand itself stays active.
class Helper : public TutorialWorld {
protected:
  Helper() {
    go = GameObject::Create("HelperHand");
    visual = GameObject::Create("Visual", go->GetTransform());
    hand = go->AddComponent<HelperHand>();
    hand->_visualHand = visual;
    // The timings are fixed here because the expected durations in the tests depend on them.
    hand->_scaleDownTouch = 0.6f;
    hand->_timeTouch = 0.25f;
    hand->_timeHoldTouch = 0.3f;
    hand->_timeToWaitToFirstTouch = 0.4f;
    hand->_timeToDissapearTouch = 0.35f;
    // Starts inactive, so a test can see that a timeline switches the hand on.
    go->SetActive(false);
  }
  /// Steps until the hand object goes inactive; records the smallest scale and every place.
  float Run(float maxSeconds, std::vector<Vector3>* places = nullptr) {
    float smallest = 1.0f;
    // A hand that is already inactive gives no frames and a smallest scale of 1.
    for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f) && go->IsActiveSelf(); ++i) {
      // Steps before sampling, so the frame on which the hand switches off is recorded too and the
      // number of places equals the frames run.
      Step();
      smallest = std::min(smallest, go->GetTransform()->GetLocalScale().x);
      if (places) places->push_back(go->GetTransform()->GetPosition());
    }
    return smallest;
  }

  GameObject* go = nullptr;
  GameObject* visual = nullptr;
  HelperHand* hand = nullptr;
};

}  // namespace

TEST_F(Helper, ASwipeWithOnePointShowsPressesAndReleasesInPlaceThenHides) {
  std::vector<Vector3> points{{50, 60, 0}};
  visual->SetActive(false);
  // With a single point there is no way to travel, so neither the 1.0 nor the 9.0 lengthens the
  // run.
  hand->CreateSwipe(points, 1.0f, true, 9.0f);
  // The vector is taken by reference and its first point removed, so the caller's list changes.
  EXPECT_TRUE(points.empty());
  EXPECT_TRUE(go->IsActiveSelf());
  EXPECT_TRUE(visual->IsActiveSelf());
  std::vector<Vector3> places;
  EXPECT_NEAR(Run(5.0f, &places), 0.6f, 1e-4f);
  EXPECT_FALSE(go->IsActiveSelf());
  for (const Vector3& p : places) EXPECT_EQ(p, Vector3(50, 60, 0));
  EXPECT_EQ(go->GetTransform()->GetLocalScale(), Vector3::One());
  // 0.35 + 0.25 + 0.35 + 0.35 + 0.25 + 0.15 seconds.
  EXPECT_NEAR(static_cast<float>(places.size()) / 60.0f, 1.7f, 0.05f);
}

TEST_F(Helper, ASwipeTakesTheFirstPointOffAndMovesThroughTheRestInOrder) {
  std::vector<Vector3> points{{0, 0, 0}, {100, 0, 0}, {100, 200, 0}};
  hand->CreateSwipe(points, 1.0f, false, 0.0f);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points.front(), Vector3(100, 0, 0));
  std::vector<Vector3> places;
  EXPECT_EQ(Run(5.0f, &places), 1.0f);  // no press asked for
  EXPECT_EQ(places.back(), Vector3(100, 200, 0));
  // The first leg ends exactly on the middle point before the second begins.
  for (const Vector3& p : places) EXPECT_TRUE(p.y == 0.0f || p.x == 100.0f) << p.x << "," << p.y;
}

TEST_F(Helper, ATouchSequencePressesAtItsPointAndDeactivatesTheHand) {
  hand->CreateTouchSequence({30, 40, 0});
  // The hand is put in place by the call itself, before any frame is stepped.
  EXPECT_EQ(go->GetTransform()->GetPosition(), Vector3(30, 40, 0));
  std::vector<Vector3> places;
  EXPECT_NEAR(Run(5.0f, &places), 0.6f, 1e-4f);
  EXPECT_FALSE(go->IsActiveSelf());
  // 1.55 s is 93 frames, and the tolerance is three frames.
  EXPECT_NEAR(static_cast<float>(places.size()) / 60.0f, 1.55f, 0.05f);
}

TEST_F(Helper, TouchingTwoPlacesOnceEndsHiddenAndSeveralTimesLeavesTheHandUpWithoutItsPicture) {
  hand->CreateTouchInTwoPositions({0, 0, 0}, {300, 0, 0}, 1);
  std::vector<Vector3> places;
  Run(10.0f, &places);
  EXPECT_FALSE(go->IsActiveSelf());
  EXPECT_NE(std::find(places.begin(), places.end(), Vector3(0, 0, 0)), places.end());
  EXPECT_EQ(places.back(), Vector3(300, 0, 0));

  // The same hand is used again after switching off, so a new timeline must also reactivate it.
  hand->CreateTouchInTwoPositions({0, 0, 0}, {300, 0, 0}, 2);
  StepSeconds(12.0f);
  EXPECT_TRUE(go->IsActiveSelf());
  EXPECT_FALSE(visual->IsActiveSelf());
  // The timeline is over although the object is still active, so the hand's active state alone
  // does not tell whether a sequence is running.
  EXPECT_FALSE(hand->GetSequence().IsActive());
}

TEST_F(Helper, CallbacksRunAtTheirPlaceAndAnEmptyOneIsSkipped) {
  std::vector<std::string> calls;
  // The constructor left the hand inactive, and this timeline is assembled step by step instead of
  // by a ready-made call that switches it on.
  go->SetActive(true);
  hand->CreateSequence();
  hand->AppendInterval(0.5f);
  hand->AppendCallback([&] { calls.push_back("half"); });
  // Calling an empty std::function throws, so the hand has to leave it out of the timeline.
  hand->AppendCallback({});
  hand->AppendInterval(0.5f);
  hand->AppendCallback([&] { calls.push_back("end"); });
  hand->PlaySequence();
  StepSeconds(0.4f);
  EXPECT_TRUE(calls.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(calls, std::vector<std::string>{"half"});
  // 1.2 s in all, past the second callback at 1.0 s. The exact comparison also shows that the
  // first did not run again.
  StepSeconds(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"half", "end"}));
}

TEST_F(Helper, ANewTimelineStopsTheOldOneAndResetsTheScale) {
  hand->CreateTouchSequence({0, 0, 0});
  StepSeconds(0.55f);  // mid press
  ASSERT_LT(go->GetTransform()->GetLocalScale().x, 1.0f);
  // A handle to the running timeline has to be kept, because GetSequence answers for the new one
  // after CreateSequence.
  Sequence old = hand->GetSequence();
  hand->CreateSequence();
  EXPECT_FALSE(old.IsActive());
  // Read without a step in between, so the reset must happen within CreateSequence.
  EXPECT_EQ(go->GetTransform()->GetLocalScale(), Vector3::One());
  // Takes the total to 2.55 s, beyond the 1.55 s at which the first timeline would have switched
  // the hand off.
  StepSeconds(2.0f);
  EXPECT_TRUE(go->IsActiveSelf());  // the old timeline's end did not run
}
