/*
 * Exercises single tweens: when they read their start value, how they loop, pause and end, and how
 * they behave when killed or when their target is destroyed. Most tests call Step, which passes
 * the same dt to both arguments of TweenManager::Update, and then read the value that the setter
 * wrote. Tests that depend on time scale or on object destruction attach the manager to a World
 * and step that instead. Later tests cover the ready-made transform, colour and delayed call
 * tweens. The manager is shared, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class Tweening : public ::testing::Test {
protected:
  void SetUp() override { TweenManager::Main().Clear(); }
  void TearDown() override { TweenManager::Main().Clear(); }

  static void Step(float dt) { TweenManager::Main().Update(dt, dt); }
  // The closures hold this and work on the member x, and the linear ease replaces the default so
  // that expected values can be read off the elapsed time.
  TweenHandle ToX(float end, float duration) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
  }
  Transform* NewTransform(const std::string& name) { return GameObject::Create(name)->GetTransform(); }

  World world;
  float x = 0.0f;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(Tweening, StartValueIsReadWhenTheDelayEndsNotWhenCreated) {
  ToX(10.0f, 1.0f).SetDelay(0.5f);
  Step(0.25f);
  EXPECT_EQ(x, 0.0f);  // untouched during the delay
  // Changed while the delay still runs: a start value captured at creation would give 2.5 below
  // instead of 4 + 6 * 0.25 = 5.5.
  x = 4.0f;
  Step(0.5f);  // 0.25 s into play
  EXPECT_FLOAT_EQ(x, 4.0f + 6.0f * 0.25f);
}

TEST_F(Tweening, DefaultEaseIsOutQuad) {
  // Built without ToX, which would set a linear ease. OutQuad at half time is 1 - 0.5 * 0.5 =
  // 0.75.
  Tweens::To([this] { return x; }, [this](float v) { x = v; }, 1.0f, 1.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(Tweening, RelativeEndIsAnOffsetAndFromPlaysBackToTheCurrentValue) {
  x = 2.0f;
  ToX(3.0f, 1.0f).SetRelative();
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 3.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5.0f);

  TweenManager::Main().Clear();
  x = 2.0f;
  // From swaps the ends: x starts at 10 and runs to the 2 it held, so a quarter of the way is 10 -
  // 8 * 0.25 = 8.
  ToX(10.0f, 1.0f).From();
  Step(0.25f);
  EXPECT_FLOAT_EQ(x, 8.0f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST_F(Tweening, LoopsOfEachTypeAfterSomeSeconds) {
  struct Case {
    LoopType type;
    float at1_25, at2_5, atEnd;
  };
  // At 1.25 s the second loop is a quarter done: Restart gives 2.5, Yoyo runs backwards to 7.5 and
  // Incremental adds 10 + 2.5. With three loops Yoyo's last leg runs forward, so it ends on 10 and
  // not on 0.
  const Case cases[] = {
      {LoopType::Restart, 2.5f, 5.0f, 10.0f},
      {LoopType::Yoyo, 7.5f, 5.0f, 10.0f},
      {LoopType::Incremental, 12.5f, 25.0f, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenManager::Main().Clear();
    x = 0.0f;
    int steps = 0, completes = 0;
    auto h = ToX(10.0f, 1.0f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      ++completes;
    });
    Step(1.25f);
    EXPECT_FLOAT_EQ(x, c.at1_25);
    EXPECT_EQ(steps, 1);
    Step(1.25f);
    EXPECT_FLOAT_EQ(x, c.at2_5);
    EXPECT_EQ(h.CompletedLoops(), 2);
    // The clock reaches 7.5 s for a 3 s tween. The surplus must add no extra loops, so steps stops
    // at 3 and OnComplete fires once.
    Step(5.0f);  // far past the end
    EXPECT_FLOAT_EQ(x, c.atEnd);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());  // auto-killed
    Step(1.0f);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(Tweening, EndlessLoopsNeverCompleteEvenWhenAskedTo) {
  int steps = 0, completes = 0;
  auto h = ToX(10.0f, 1.0f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  Step(10.5f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_EQ(steps, 10);
  // An endless tween has no end to jump to, so neither Complete nor Kill(true) fires OnComplete,
  // but the kill still removes the tween.
  h.Complete();
  h.Kill(true);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(std::isinf(ToX(1.0f, 1.0f).SetLoops(-1).Duration()));
}

TEST_F(Tweening, PausedStartAutoKillOffRestartAndRewind) {
  // With auto-kill off the finished tween stays with the manager, which is what lets the same
  // handle call Restart further down.
  auto h = ToX(10.0f, 1.0f).SetAutoKill(false).Pause();
  Step(0.5f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  Step(2.0f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(h.IsComplete());
  h.Restart();
  EXPECT_FLOAT_EQ(x, 0.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  // Rewind also stops play, unlike Restart: the next step leaves both x and the elapsed time at 0.
  h.Rewind();
  EXPECT_FLOAT_EQ(x, 0.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.0f);
}

TEST_F(Tweening, UnscaledTweensRunWhileTimeScaleIsZero) {
  TweenManager::Main().AttachTo(world);
  float scaled = 0.0f, unscaled = 0.0f;
  Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  world.Step(0.25f);
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  // At scale 2 a frame of 0.125 s adds 0.25 to the scaled tween and 0.125 to the unscaled one,
  // taking that from 0.5 to 0.625.
  Time::SetTimeScale(2.0f);
  world.Step(0.125f);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.625f);
}

TEST_F(Tweening, TweensCreatedDuringAnUpdateStartAtTheNextOne) {
  float y = 0.0f;
  ToX(1.0f, 1.0f).OnComplete([&] {
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { y = v; }).SetEase(Ease::Linear);
  });
  Step(1.0f);
  EXPECT_EQ(y, 0.0f);
  // The finished tween has been removed, so the one counted here is the tween its callback
  // created.
  EXPECT_EQ(Tweens::PlayingCount(), 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(Tweening, KillingFromInsideCallbacksIsSafe) {
  // Its own OnUpdate.
  TweenHandle self;
  int completes = 0;
  // self is captured by reference, so the callback sees the handle assigned here. The value is
  // written before OnUpdate runs, which is why x stays at 2.5 after the kill.
  self = ToX(10.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete([&] { ++completes; });
  Step(0.25f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_FALSE(self.IsActive());

  // Another tween, plain and completing, and everything at once.
  float b = 0.0f, c = 0.0f;
  int cCompletes = 0, kills = 0;
  auto hb = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { b = v; }).SetEase(Ease::Linear);
  auto hc = Tweens::Float(0.0f, 1.0f, 4.0f, [&](float v) { c = v; }).OnComplete([&] { ++cCompletes; });
  // Ends on the second step of 0.25 s, while the manager is in the middle of its update. Its
  // callback then kills a neighbour, completes another one early and empties the manager, its own
  // tween included.
  Tweens::Float(0.0f, 1.0f, 0.5f, [](float) {})
      .OnComplete([&] {
        hb.Kill();
        hc.Kill(true);
        Tweens::KillAll();
        TweenManager::Main().Clear();
      })
      .OnKill([&] { ++kills; });
  Step(0.25f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(cCompletes, 1);
  // The tween is hit by KillAll and Clear and has also reached its own end, yet OnKill must be
  // reported once.
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(TweenManager::Main().Count(), 0);
  // What matters is that b no longer moves after the kill, not which value it had reached.
  const float bAtKill = b;
  Step(1.0f);
  EXPECT_EQ(b, bAtKill);
  EXPECT_EQ(completes, 0);
}

TEST_F(Tweening, DeadTargetKillsTheTweenSilentlyAndIsNeverTouched) {
  TweenManager::Main().AttachTo(world);
  GameObject* go = GameObject::Create("box");
  Transform* t = go->GetTransform();
  int completes = 0, kills = 0, writes = 0;
  Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
    ++kills;
  });
  // A plain value tween tied to the same object, to count writes after death.
  Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f, go);
  world.Step(0.25f);
  EXPECT_NEAR(t->GetPosition().x, 2.5f, 1e-4f);
  EXPECT_TRUE(Tweens::IsTweening(t));
  Destroy(go);
  world.Step(0.25f);  // still alive until the end of this frame
  // Taken after the frame in which Destroy was called, because the object lives until that frame
  // ends and may still be written to during it.
  const int writesBeforeDeath = writes;
  world.Step(0.25f);
  world.Step(1.0f);
  EXPECT_EQ(writes, writesBeforeDeath);
  EXPECT_EQ(completes, 0);
  // OnKill still reports the death of the target; OnComplete is the callback that stays quiet.
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(Tweening, KillAndQueryByTargetAndId) {
  Transform* a = NewTransform("a");
  Transform* b = NewTransform("b");
  int completes = 0;
  Tweens::Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  Tweens::Scale(a, 2.0f, 1.0f);
  Tweens::Rotate(b, 90.0f, 1.0f).SetId("spin");
  // The move is held by a sequence, so a search for b has to look inside it, and Kill(b) counts
  // the sequence as one.
  Tweens::NewSequence().Append(Tweens::LocalMoveY(b, 3.0f, 1.0f));
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_FALSE(Tweens::IsTweening(nullptr));
  Step(0.25f);

  // Both the move and the scale target a, so two are killed. Passing true sends them to their end
  // values first, although just 0.25 s has been played.
  EXPECT_EQ(Tweens::Kill(a, true), 2);  // completes first
  EXPECT_FLOAT_EQ(a->GetPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(a->GetLocalScale().x, 2.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(Tweens::IsTweening(a));

  EXPECT_TRUE(Tweens::IsTweening(b));  // through the sequence too
  EXPECT_EQ(Tweens::Kill("spin"), 1);
  EXPECT_TRUE(Tweens::IsTweening(b));
  EXPECT_EQ(Tweens::Kill(b), 1);  // the sequence holding its move
  EXPECT_FALSE(Tweens::IsTweening(b));
  EXPECT_EQ(Tweens::Kill(b), 0);
}

TEST_F(Tweening, MovesAlongOneAxisLeaveTheOthersAlone) {
  Transform* parent = NewTransform("p");
  parent->SetPosition({100, 0, 0});
  Transform* t = GameObject::Create("c", parent)->GetTransform();
  t->SetLocalPosition({1, 2, 3});
  Tweens::LocalMoveY(t, 12.0f, 1.0f).SetEase(Ease::Linear);
  // MoveX works in world space: the child starts at 100 + 1 = 101, is at 106 half way, and so has
  // local x = 6. The local y goes from 2 to 12 and passes 7.
  Tweens::MoveX(t, 111.0f, 1.0f).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(t->GetLocalPosition().x, 6.0f, 1e-4f);
  EXPECT_NEAR(t->GetLocalPosition().y, 7.0f, 1e-4f);
  EXPECT_NEAR(t->GetLocalPosition().z, 3.0f, 1e-4f);
}

TEST_F(Tweening, PunchesAndShakesReturnExactlyToTheStart) {
  Transform* t = NewTransform("t");
  t->SetLocalScale({2, 2, 1});
  t->SetLocalPosition({5, 5, 0});
  t->SetLocalRotation(30.0f);
  Tweens::PunchScale(t, {1, 1, 0}, 0.5f);
  Tweens::PunchRotation(t, 20.0f, 0.5f, 6, 0.0f);
  Tweens::ShakePosition(t, 0.5f, 1.5f);
  // The minimum starts far above any angle expected here, so the first sample replaces it.
  float maxScale = 0.0f, minRotation = 1e9f, maxShake = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Step(1.0f / 60.0f);
    maxScale = std::max(maxScale, t->GetLocalScale().x);
    minRotation = std::min(minRotation, t->GetLocalRotation());
    maxShake = std::max(maxShake, Vector2::Distance(t->GetLocalPosition(), Vector2{5, 5}));
  }
  EXPECT_GT(maxScale, 2.7f);
  EXPECT_GE(minRotation, 30.0f);  // elasticity 0 never swings past the start
  EXPECT_GT(maxShake, 0.5f);
  EXPECT_LE(maxShake, 1.5f + 1e-4f);
  // The 30 steps add up to 0.5 s only to within float rounding, so one more step makes sure that
  // all three have ended before the exact comparisons.
  Step(0.1f);
  EXPECT_EQ(t->GetLocalScale(), Vector3(2, 2, 1));
  EXPECT_EQ(t->GetLocalRotation(), 30.0f);
  EXPECT_EQ(t->GetLocalPosition(), Vector3(5, 5, 0));
}

TEST_F(Tweening, ShakeIsRepeatableFromASeed) {
  Transform* t = NewTransform("t");
  auto run = [&] {
    // The shake draws on the global generator, so it is seeded again before each run.
    Random::Seed(42);
    Tweens::ShakeRotation(t, 0.3f, 15.0f);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
      Step(0.025f);
      seen.push_back(t->GetLocalRotation());
    }
    // Ten steps cover 0.25 s of the 0.3 s shake, so it is still active. Completing it puts the
    // rotation back to 0, and the second run starts from the same pose.
    Tweens::KillAll(true);
    return seen;
  };
  const auto first = run();
  EXPECT_EQ(first, run());
  // Guards against a shake that never moves, which would also repeat perfectly.
  EXPECT_NE(first[3], 0.0f);
  EXPECT_EQ(t->GetLocalRotation(), 0.0f);
}

TEST_F(Tweening, JumpHopsOnTheWayAndLandsOnTheEnd) {
  Transform* t = NewTransform("t");
  // Two hops of height 2 in 1 s take 0.5 s each, so the peaks are at 0.25 s and 0.75 s. No ease is
  // set, and x still advances evenly: 2.5 after a quarter of the time.
  Tweens::Jump(t, {10, 0, 0}, 2.0f, 2, 1.0f);
  Step(0.25f);  // top of the first hop
  EXPECT_NEAR(t->GetPosition().x, 2.5f, 1e-4f);
  EXPECT_NEAR(t->GetPosition().y, 2.0f, 1e-4f);
  Step(0.25f);  // between hops
  EXPECT_NEAR(t->GetPosition().y, 0.0f, 1e-4f);
  Step(1.0f);
  EXPECT_EQ(t->GetPosition(), Vector3(10, 0, 0));
}

TEST_F(Tweening, FadeChangesOnlyAlphaAndDelayedCallWaits) {
  Color c{0.2f, 0.4f, 0.6f, 1.0f};
  // The getter and setter pass the whole colour, so the fade has to carry red, green and blue
  // through unchanged; green is checked as a sample.
  Tweens::Fade([&] { return c; }, [&](Color v) { c = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  int calls = 0;
  auto call = Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Step(0.25f);
  EXPECT_FLOAT_EQ(c.a, 0.75f);
  EXPECT_FLOAT_EQ(c.g, 0.4f);
  EXPECT_EQ(calls, 0);
  Step(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call.IsActive());

  auto cancelled = Tweens::DelayedCall(0.5f, [&] { ++calls; });
  cancelled.Kill();
  Step(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, DeadHandlesDoNothing) {
  // A handle that was never given a tween. The setters still return something to chain on, and the
  // queries fall back to inactive and 0.
  TweenHandle none;
  none.SetEase(Ease::InQuad).SetLoops(3).Pause().Play().Restart();
  none.Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Duration(), 0.0f);
  // A null target yields a dead handle instead of a tween.
  EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1.0f).IsActive());
}
