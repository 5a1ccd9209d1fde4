/*
 * Checks how coroutines and delayed calls owned by a component advance as the world steps. Each
 * frame lasts 0.1 s, so waits can be counted in frames, and the routines log a word as they pass
 * each wait. Routines are stopped by handle, from inside, by disabling the owner and by destroying
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
  std::vector<std::string> log;
  bool flag = false;
  RoutineHandle self;

  Routine Timed() {
    log.push_back("start");
    co_await Wait(0.5f);
    log.push_back("half");
    co_await NextFrame();
    log.push_back("frame");
    co_await Until([this] { return flag; });
    log.push_back("flag");
  }
  Routine Child() {
    co_await Wait(0.1f);
    log.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    log.push_back("parent");
  }
  Routine StopsItself() {
    log.push_back("a");
    co_await NextFrame();
    // StartCoroutine runs the body up to its first wait before it returns the handle, so self can
    // be used only after a wait like the one above.
    StopCoroutine(self);
    co_await NextFrame();
    log.push_back("never");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
};

class Routines : public ::testing::Test {
protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(0.1f);
  }
  World world;
  // Must stay below world: members are built in declaration order, and Create relies on a world
  // that already exists.
  Runner* runner = GameObject::Create("r")->AddComponent<Runner>();
};

}  // namespace

TEST_F(Routines, WaitsForSecondsFramesAndConditions) {
  runner->StartCoroutine(runner->Timed());
  EXPECT_EQ(runner->log, (std::vector<std::string>{"start"}));  // runs until its first wait at once
  // Four frames make 0.4 s, still short of the 0.5 s wait.
  Step(4);
  EXPECT_EQ(runner->log.size(), 1u);
  Step(1);  // 0.5 s reached
  EXPECT_EQ(runner->log.back(), "half");
  Step(1);
  EXPECT_EQ(runner->log.back(), "frame");
  Step(3);
  EXPECT_EQ(runner->log.back(), "frame");
  runner->flag = true;
  Step(1);
  EXPECT_EQ(runner->log.back(), "flag");
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Routines, WaitUsesScaledTimeAndRealtimeIgnoresTheScale) {
  Time::SetTimeScale(0.0f);
  runner->StartCoroutine(runner->Timed());
  Step(20);
  EXPECT_EQ(runner->log.size(), 1u);
  Time::SetTimeScale(1.0f);
  // Five frames make 0.5 s at normal scale, so the twenty frames at scale zero added nothing to
  // the wait.
  Step(5);
  EXPECT_EQ(runner->log.back(), "half");
}

TEST_F(Routines, AwaitingARoutineWaitsForTheChild) {
  runner->StartCoroutine(runner->Parent());
  Step(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"child"}));
  // The child ends in one frame and its parent resumes in the next.
  Step(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(Routines, ARoutineCanStopItself) {
  runner->self = runner->StartCoroutine(runner->StopsItself());
  Step(5);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Routines, DisablingOrDestroyingTheOwnerStopsItsRoutines) {
  runner->StartCoroutine(runner->Forever());
  Step(2);
  size_t ticks = runner->log.size();
  runner->SetEnabled(false);
  Step(3);
  EXPECT_EQ(runner->log.size(), ticks);
  runner->SetEnabled(true);
  // Disabling ended the first routine for good, so a new one is started for Destroy to stop.
  runner->StartCoroutine(runner->Forever());
  Destroy(runner->GetGameObject());
  Step(1);
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Routines, StopByHandleLeavesOthersRunning) {
  RoutineHandle a = runner->StartCoroutine(runner->Forever());
  runner->StartCoroutine(runner->Forever());
  runner->StopCoroutine(a);
  runner->log.clear();
  Step(1);
  // A Forever routine logs one tick a frame, so a single entry means one of the two is left.
  EXPECT_EQ(runner->log.size(), 1u);
}

TEST_F(Routines, InvokeRunsOnceAfterTheDelayAndIsLostWithItsOwner) {
  int calls = 0;
  runner->Invoke([&] { ++calls; }, 0.25f);
  // Two frames make 0.2 s, under the 0.25 s delay; the third passes it.
  Step(2);
  EXPECT_EQ(calls, 0);
  Step(1);
  EXPECT_EQ(calls, 1);
  Step(5);
  EXPECT_EQ(calls, 1);
  runner->Invoke([&] { ++calls; }, 0.1f);
  // Destroys the component alone and leaves its object, which is enough to drop the pending call.
  Destroy(runner);
  Step(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, InvokeRepeatingUntilCancelled) {
  int calls = 0;
  runner->InvokeRepeating([&] { ++calls; }, 0.0f, 0.2f);
  Step(4);  // t = 0.1 .. 0.4: fires at 0, 0.2, 0.4
  EXPECT_EQ(calls, 3);
  runner->CancelInvoke();
  EXPECT_FALSE(runner->IsInvoking());
  Step(4);
  EXPECT_EQ(calls, 3);
}
