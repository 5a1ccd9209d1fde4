/*
 * Exercises sequences, which place tweens, gaps, callbacks and other sequences on one timeline.
 * Time moves when a test calls Step or, in the dead target test, when a World that the manager is
 * attached to steps. Tweens write into plain floats and callbacks append to a log, so a test can
 * check both the values and the order of events after each step. All of this runs through the
 * single TweenManager::Main(), so the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// The tweens and callbacks built here refer to the fixture's members, so TearDown clears the
// shared manager while those members still exist.
class Sequences : public ::testing::Test {
protected:
  void SetUp() override { TweenManager::Main().Clear(); }
  void TearDown() override { TweenManager::Main().Clear(); }

  static void Step(float dt) { TweenManager::Main().Update(dt, dt); }
  // Holds v by reference, so the variable has to outlive the tween. The linear ease makes the
  // expected values plain fractions of the elapsed time.
  static TweenHandle Lin(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  std::function<void()> Note(const std::string& s) {
    return [this, s] { log.push_back(s); };
  }

  // a: 0..1, b: 0..0.5 (joined), d: 0.25..0.75 (inserted), cb1 at 1, gap to 1.5, c: 1.5..2.5, cb2 at 2.
  Sequence Build() {
    return Tweens::NewSequence()
        .Append(Lin(a, 1, 1).OnComplete(Note("a")))
        .Join(Lin(b, 1, 0.5f))
        .AppendCallback(Note("cb1"))
        .AppendInterval(0.5f)
        .Append(Lin(c, 1, 1).OnComplete(Note("c")))
        .Insert(0.25f, Lin(d, 1, 0.5f))
        .InsertCallback(2.0f, Note("cb2"))
        .OnComplete(Note("done"));
  }

  World world;
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(Sequences, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Sequence s = Build();
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_EQ(c, 0.0f);
  EXPECT_TRUE(log.empty());
  // Now at 1.75 s: c is 0.25 s into its slot, and cb2 at 2 s is still ahead, so it must not be in
  // the log yet.
  Step(1.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(c, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "cb1"}));
  Step(0.75f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "cb1", "cb2", "c", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, OneLargeStepEndsLikeManySmallOnes) {
  Build();
  Step(10.0f);
  const std::vector<float> jumped{a, b, c, d};
  const auto jumpedLog = log;

  TweenManager::Main().Clear();
  a = b = c = d = 0;
  log.clear();
  Build();
  // 100 steps of 0.03 s make 3 s, past the 2.5 s end, so both runs have finished when they are
  // compared.
  for (int i = 0; i < 100; ++i) Step(0.03f);
  EXPECT_EQ(jumped, (std::vector<float>{a, b, c, d}));
  EXPECT_EQ(jumpedLog, log);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "cb1", "cb2", "c", "done"}));
}

TEST_F(Sequences, OverlappingItemsOnOneValuePlayInTimeOrderWithinALargeStep) {
  // x is driven by a long tween and, for a while, by a short one that reads x when it starts.
  float x = 0;
  // The short tween takes x from 2.5 at 1 s to 10 at 1.5 s, while the long one writes last and
  // ends on 5 at 2 s. If a large step finished the items in insertion order, x would be left at
  // 10.
  auto build = [&] { Tweens::NewSequence().Insert(0, Lin(x, 5, 2)).Insert(1, Lin(x, 10, 0.5f)); };
  build();
  for (int i = 0; i < 40; ++i) Step(0.1f);
  const float smooth = x;
  TweenManager::Main().Clear();
  x = 0;
  build();
  Step(3.0f);
  EXPECT_FLOAT_EQ(x, smooth);
  EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(Sequences, OwnsItsTweensAndHonoursTheirDelays) {
  float x = 0;
  auto inner = Lin(x, 1, 1).SetDelay(0.5f);
  Sequence s = Tweens::NewSequence().Append(inner);
  // Appending hands the tween over to the sequence, so the pair counts as one playing item.
  EXPECT_EQ(Tweens::PlayingCount(), 1);
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  inner.Pause();  // the sequence drives it, not the handle
  Step(0.25f);
  EXPECT_EQ(x, 0.0f);
  Step(0.5f);
  // 0.75 s on the sequence clock less the 0.5 s delay leaves 0.25 s of play.
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_TRUE(inner.IsPlaying());
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(Sequences, TheSequenceEaseBendsTheWholeTimeline) {
  float x = 0, y = 0;
  // The ease maps the sequence's own progress, not that of each item: at 1.5 s it is 0.75, squared
  // 0.5625, which is 1.125 s on the timeline and so 0.125 into y.
  Tweens::NewSequence().Append(Lin(x, 1, 1)).Append(Lin(y, 1, 1)).SetEase(Ease::InQuad);
  Step(1.0f);  // half way: eased 0.25 of 2 s
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(y, 0.0f);
  Step(0.5f);  // eased 0.5625 of 2 s
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 0.125f);
}

TEST_F(Sequences, LoopsReplayItemsAndFireCallbacksOncePerLoop) {
  float x = 0;
  int calls = 0, steps = 0, completes = 0;
  auto s = Tweens::NewSequence()
               .Append(Lin(x, 1, 1))
               .AppendCallback([&] { ++calls; })
               .SetLoops(3)
               .OnStepComplete([&] { ++steps; })
               .OnComplete([&] { ++completes; });
  Step(1.25f);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_EQ(calls, 1);
  // The clock goes from 1.25 s to 6.25 s, past the 3 s total, so the callbacks of loops two and
  // three both have to fire inside this one step.
  Step(5.0f);  // two loops in one step
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);

  x = 0;
  calls = 0;
  // At 1.25 s the backward leg is a quarter done, which gives 1 - 0.25 = 0.75.
  Tweens::NewSequence().Append(Lin(x, 1, 1)).AppendCallback([&] { ++calls; }).SetLoops(2, LoopType::Yoyo);
  Step(1.25f);
  EXPECT_FLOAT_EQ(x, 0.75f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_EQ(calls, 1);  // callbacks fire on forward legs only

  x = 0;
  // Each loop starts where the last one ended: two full loops add 2 and half of the third adds
  // 0.5.
  Tweens::NewSequence().Append(Lin(x, 1, 1).SetRelative()).SetLoops(3, LoopType::Incremental);
  Step(2.5f);
  EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(Sequences, PrependShiftsEverythingLater) {
  float x = 0, y = 0;
  int calls = 0;
  // Each prepend goes in front of what is already there, so the last call comes first: callback at
  // 0, y from 0 to 1, a gap until 1.5, then x.
  Tweens::NewSequence().Append(Lin(x, 1, 1)).PrependInterval(0.5f).Prepend(Lin(y, 1, 1)).PrependCallback([&] {
    ++calls;
  });
  // A step of zero length still starts the sequence and fires a callback placed at time 0.
  Step(0.0f);
  EXPECT_EQ(calls, 1);
  Step(1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_EQ(x, 0.0f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(Sequences, KillingItselfOrClearingFromACallbackIsSafe) {
  float x = 0;
  Sequence s;
  // s is declared beforehand so that the lambda can capture it by reference and see the handle
  // assigned here. The kill comes before the appended tween starts, so x must stay 0.
  s = Tweens::NewSequence().AppendCallback([&] { s.Kill(); }).Append(Lin(x, 1, 1));
  Tweens::NewSequence()
      .AppendInterval(0.1f)
      .AppendCallback([] { TweenManager::Main().Clear(); })
      .Append(Lin(x, 1, 1));
  Step(0.5f);
  Step(0.5f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(TweenManager::Main().Count(), 0);
}

TEST_F(Sequences, ADeadTargetInsideKillsTheSequenceSilently) {
  TweenManager::Main().AttachTo(world);
  GameObject* go = GameObject::Create("box");
  int completes = 0;
  Tweens::NewSequence()
      .Append(Tweens::Move(go->GetTransform(), {5, 0, 0}, 1.0f))
      .AppendCallback(Note("after"))
      .OnComplete([&] { ++completes; });
  world.Step(0.25f);
  // The box dies partway through the move. Both the later callback and OnComplete must be skipped,
  // although the steps that follow run past the 1 s end.
  Destroy(go);
  world.Step(0.25f);
  world.Step(1.0f / 3.0f);
  world.Step(1.0f / 3.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(TweenManager::Main().Count(), 0);
}

TEST_F(Sequences, TimelineIsFixedOnceStartedOrNested) {
  float x = 0;
  Log::BeginCapture();
  Sequence inner = Tweens::NewSequence().Append(Lin(x, 1, 1));
  Sequence outer = Tweens::NewSequence().Append(inner);
  // Refused because inner already belongs to outer; the AppendInterval below is refused because
  // outer has started. Each refusal logs once, hence the count of 2.
  inner.Append(outer);  // would make a loop
  Step(0.1f);
  outer.AppendInterval(5.0f);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
  EXPECT_EQ(Log::Count("Tween: a sequence cannot change once it has started or joined another"), 2);
  Log::EndCapture();
  Step(1.0f);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(Sequences, CompleteJumpsToTheEndFiringWhatItSkips) {
  Sequence s = Build();
  Step(0.5f);
  s.Complete();
  EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "cb1", "cb2", "c", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, ASequenceInsideASequencePlaysInItsSlot) {
  float x = 0, y = 0;
  // One pass is a 0.5 s gap plus 1 s of y, so two loops last 3 s and fill 1 s to 4 s of the outer
  // timeline.
  Sequence inner = Tweens::NewSequence().AppendInterval(0.5f).Append(Lin(y, 1, 1)).SetLoops(2);
  Tweens::NewSequence().Append(Lin(x, 1, 1)).Append(inner).AppendCallback(Note("end"));
  EXPECT_FLOAT_EQ(inner.Duration(), 3.0f);
  Step(2.0f);  // 1 s into the inner sequence
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Step(1.25f);  // second inner loop, 0.75 s in: y restarted from 0
  EXPECT_FLOAT_EQ(y, 0.25f);
  EXPECT_TRUE(log.empty());
  Step(0.75f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}
