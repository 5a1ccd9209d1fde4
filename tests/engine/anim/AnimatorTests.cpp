/*
 * Checks how an Animator plays clips, fires their events and moves between states. The fixture
 * steps a real world whose PostUpdate phase runs the shared AnimatorManager, and a recording
 * component notes each event that reaches the object. Some tests call Update directly instead, to
 * control how time is cut into steps. Most expectations follow from frames times 1/60 s, with any
 * time left over after a transition spent in the next state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Records the operations animation events call on its object.
class Recorder : public Component {
 public:
  // Not owned, and it must be set before the first event arrives, as the handler uses it without a
  // check.
  Calls* calls = nullptr;
  // Optional, and runs after the call has been noted, so an event that destroys its own object is
  // still in the list.
  std::function<void(const std::string&)> onCall;

  void Listen(const std::string& op) {
    RegisterOperation(op, [this, op](const MessageArg& a) {
      // An integer argument of zero is noted as the bare name: 7 gives "Middle(7)", none gives
      // "Begin".
      calls->push_back(a.intValue ? op + "(" + std::to_string(a.intValue) + ")" : op);
      if (onCall) onCall(op);
    });
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem(Phase::PostUpdate, [] { AnimatorManager::Main().Update(); });
  }
  // Ends capture here so that tests can start it and return early on a failed ASSERT without
  // leaving it on.
  void TearDown() override { Log::EndCapture(); }

  // An object with an Animator and a Recorder listening to ops.
  Animator* Make(std::shared_ptr<AnimatorController> c, const std::vector<std::string>& ops = {}) {
    GameObject* go = GameObject::Create("Hero");
    // The recorder is ready before the controller is set, because SetController already enters the
    // first state and applies its frame. The object's name, Hero, appears in the log lines some
    // tests expect.
    auto* rec = go->AddComponent<Recorder>();
    rec->calls = &calls;
    for (const auto& op : ops) rec->Listen(op);
    auto* a = go->AddComponent<Animator>();
    a->SetController(std::move(c));
    return a;
  }
  void Steps(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }

  World world;
  Calls calls;
};

// The first state added is the default, so the animator starts in Main without a SetDefaultState
// call.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
  auto c = AnimatorController::Create();
  c->AddState("Main", std::move(clip));
  return c;
}

// Idle (looping) <-> Jump (1 s, back to Idle at its end) on a trigger; Happy while a bool holds.
std::shared_ptr<AnimatorController> HeroController() {
  auto c = AnimatorController::Create();
  c->AddTrigger("Jump");
  c->AddBool("Happy");
  c->AddFloat("Speed", 0.0f);
  auto idle = AnimationClip::Create("Idle", 2.0f, true);
  idle->AddTrack("", "position.x").Key(0, 0.0f).Key(2, 2.0f);
  auto jump = AnimationClip::Create("Jump", 1.0f);
  // The height falls from 5 to 0 over one second, so y shows how far the jump has run.
  jump->AddTrack("", "position.y").Key(0, 5.0f).Key(1, 0.0f);
  jump->AddEvent(1.0f, "Landed");
  c->AddState("Idle", idle);
  c->AddState("Jump", jump);
  c->AddState("Happy", AnimationClip::Create("Happy", 1.0f, true));
  c->AddTransition("Idle", "Jump").WhenTrigger("Jump");
  // Has no condition, so reaching the end of the clip is enough to return to Idle.
  c->AddTransition("Jump", "Idle").WithExitTime(1.0f);
  c->AddTransition("Idle", "Happy").WhenBool("Happy", true);
  c->AddTransition("Happy", "Idle").WhenBool("Happy", false);
  return c;
}

}  // namespace

// ----- tracks ----------------------------------------------------------------------------

TEST_F(AnimatorTest, TracksDriveBuiltInPropertiesOnTheObjectAndChildren) {
  auto clip = AnimationClip::Create("Wave", 1.0f);
  clip->AddTrack("", "position").Key(0, Vector3{1, 2, 3}).Key(1, Vector3{3, 2, 3});
  clip->AddTrack("Left/Arm", "rotation").Key(0, 0.0f).Key(1, 90.0f);
  clip->AddTrack("Left", "scale").Key(0, 1.0f).Key(1, 2.0f);
  clip->AddTrack("Left/Hat", "active").Key(0, true).Key(0.5f, false);
  // No object has this path. The track must be passed over without disturbing the others.
  clip->AddTrack("Missing/Child", "rotation").Key(0, 45.0f);

  GameObject* hero = GameObject::Create("Hero");
  // The children are made before the controller is set, so its first frame can already reach them.
  GameObject* left = GameObject::Create("Left", hero->GetTransform());
  GameObject* arm = GameObject::Create("Arm", left->GetTransform());
  GameObject* hat = GameObject::Create("Hat", left->GetTransform());
  auto* a = hero->AddComponent<Animator>();
  a->SetController(OneState(clip));
  // The first frame is on screen before any update.
  EXPECT_EQ(hero->transform().GetLocalPosition(), (Vector3{1, 2, 3}));

  // Half a second puts each track at its midpoint: x is 1 + 2 * 0.5 = 2, the arm is at 45 degrees,
  // and the single scale number drives both axes to 1.5.
  Steps(30, 1.0f / 60.0f);
  EXPECT_NEAR(hero->transform().GetLocalPosition().x, 2.0f, 1e-3f);
  EXPECT_NEAR(arm->transform().GetLocalRotation(), 45.0f, 0.05f);
  EXPECT_NEAR(left->transform().GetLocalScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(left->transform().GetLocalScale().y, 1.5f, 1e-3f);
  EXPECT_FALSE(hat->IsActiveSelf());
  // Now 1.5 s in all, past the 1 s clip, which doesn't loop.
  Steps(60);
  EXPECT_EQ(hero->transform().GetLocalPosition(), (Vector3{3, 2, 3}));  // held at the end
  EXPECT_FLOAT_EQ(arm->transform().GetLocalRotation(), 90.0f);
}

TEST_F(AnimatorTest, RegisteredPropertiesAndUnknownOnesWarnOncePerTrack) {
  std::vector<float> seen;
  AnimationBindings::Register("test.alpha",
                              [&](GameObject*, const AnimValue& v) { seen.push_back(v.AsFloat()); });
  auto clip = AnimationClip::Create("Fade", 1.0f, true);
  clip->AddTrack("", "test.alpha").Key(0, 0.0f).Key(1, 1.0f);
  clip->AddTrack("", "glow").Key(0, 1.0f);
  Log::BeginCapture();
  Make(OneState(clip));
  // A second animator on the same clip: the warning belongs to the track, so two animators over
  // ten frames must still give one line.
  Make(OneState(clip));
  Steps(10);
  EXPECT_EQ(Log::Count("AnimationClip 'Fade': unknown property 'glow' on path ''; track skipped"), 1);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back(), 10.0f / 60.0f, 1e-4f);
  AnimationBindings::Register("test.alpha", nullptr);  // the lambda's captures die with this test
}

// ----- events ----------------------------------------------------------------------------

TEST_F(AnimatorTest, EventsFireOnceEachIncludingTimeZeroAndTheEndOfAClip) {
  auto clip = AnimationClip::Create("Pop", 1.0f);
  clip->AddEvent(0.0f, "Begin").AddEvent(0.5f, "Middle", 7).AddEvent(1.0f, "End");
  Make(OneState(clip), {"Begin", "Middle", "End"});
  EXPECT_TRUE(calls.empty());  // events wait for the first update
  // 29 frames are about 0.483 s, just short of the event at 0.5.
  Steps(29);
  EXPECT_EQ(calls, (Calls{"Begin"}));
  // Runs to nearly 3 s, to show that a clip held at its end doesn't fire End again.
  Steps(150);
  EXPECT_EQ(calls, (Calls{"Begin", "Middle(7)", "End"}));
}

TEST_F(AnimatorTest, AHugeStepFiresEveryEventInTimeOrderAsSmallStepsDo) {
  auto clip = AnimationClip::Create("Spin", 1.0f, true);
  // Added out of order on purpose, as events must fire by time and not in the order they were
  // added.
  clip->AddEvent(0.75f, "C").AddEvent(0.0f, "A").AddEvent(0.25f, "B").AddEvent(1.0f, "D");
  auto controller = OneState(clip);
  Calls small, huge;

  Animator* a = Make(controller, {"A", "B", "C", "D"});
  for (int i = 0; i < 29; ++i) a->Update(0.1f);  // 2.9 s
  // Swapping takes the result and leaves calls empty for the second animator. The world is never
  // stepped here, so the first one stays idle from now on.
  small.swap(calls);
  Animator* b = Make(controller, {"A", "B", "C", "D"});
  b->Update(2.9f);
  huge.swap(calls);

  // Once per loop; at each wrap the old loop's end comes before the new loop's start.
  const Calls expected = {"A", "B", "C", "D", "A", "B", "C", "D", "A", "B", "C"};
  EXPECT_EQ(small, expected);
  EXPECT_EQ(huge, expected);
  // Normalized time counts whole loops too, so it is 2.9 and not 0.9.
  EXPECT_NEAR(b->GetNormalizedTime(), 2.9f, 1e-4f);
}

TEST_F(AnimatorTest, EventsWithoutReceiverWarnWithoutStopping) {
  auto clip = AnimationClip::Create("Blink", 0.5f, true);
  clip->AddEvent(0.1f, "Nobody").AddEvent(0.2f, "Ping");
  Log::BeginCapture();
  Make(OneState(clip), {"Ping"});
  Steps(60);
  // One second is two loops of the 0.5 s clip, so Nobody comes up twice but is reported once, and
  // Ping fires at 0.2 and 0.7.
  EXPECT_EQ(Log::Count("AnimationEvent 'Nobody' has no receiver"), 1);
  EXPECT_EQ(calls, (Calls{"Ping", "Ping"}));
}

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnObjectOrSetATrigger) {
  auto controller = HeroController();
  auto idle = controller->FindState("Idle")->Clip;
  // Clips are shared, so events added through the controller reach the animator made from it.
  // Later must never fire, because the trigger set at 0.25 leaves Idle before 0.5.
  idle->AddEvent(0.25f, "Jump").AddEvent(0.5f, "Later");
  Animator* a = Make(controller, {"Jump", "Later"});
  auto* rec = a->GetComponent<Recorder>();
  rec->Listen("Landed");
  rec->onCall = [a](const std::string& op) {
    if (op == "Jump") a->SetTrigger("Jump");
  };
  Steps(20);  // 0.33 s: the trigger set by the event is taken on the next update
  EXPECT_TRUE(a->IsInState("Jump"));

  // A Ref reads as empty once its object is gone, which the check below relies on; a raw pointer
  // would dangle.
  Ref<GameObject> hero = a->GetGameObject();
  rec->onCall = [hero](const std::string& op) {
    if (op == "Landed") Destroy(hero.Get());
  };
  // Takes Jump to a little over half its length, so Landed has not fired when its twin is added to
  // the playing clip.
  Steps(30);
  auto heroClip = controller->FindState("Jump")->Clip;
  heroClip->AddEvent(1.0f, "Landed");  // the animator must stop before this second one
  Log::BeginCapture();
  Steps(60);
  EXPECT_FALSE(hero);
  // One Landed, not two: the second event at the same time is dropped once the first has destroyed
  // the object.
  EXPECT_EQ(calls, (Calls{"Jump", "Landed"}));
  EXPECT_EQ(Log::Count("AnimationEvent 'Landed' has no receiver"), 0);
  // The destroyed animator must also have left the manager, or later steps would update it.
  EXPECT_EQ(AnimatorManager::Main().Count(), 0u);
  Steps(5);  // and nothing touches it afterwards
}

// ----- transitions -----------------------------------------------------------------------

TEST_F(AnimatorTest, ATriggerIsConsumedByItsTransitionAndWaitsWhileNoneCanUseIt) {
  Animator* a = Make(HeroController(), {"Landed"});
  EXPECT_TRUE(a->IsInState("Idle"));
  a->SetTrigger("Jump");
  Steps(1);
  EXPECT_TRUE(a->IsInState("Jump"));
  EXPECT_FALSE(a->GetTrigger("Jump"));
  // The frame that takes the trigger also advances the new state by its full 1/60 s, and y falls 5
  // per second.
  EXPECT_NEAR(a->GetGameObject()->transform().GetLocalPosition().y, 5.0f - 5.0f / 60.0f, 1e-3f);

  a->SetTrigger("Jump");  // Jump has no use for it: it stays set
  Steps(30);
  EXPECT_TRUE(a->GetTrigger("Jump"));
  // 66 frames are 1.1 s: the first Jump ends at 1.0 s, and the waiting trigger starts a second one
  // that is now about 0.1 s in.
  Steps(35);  // Jump ends, Idle takes the waiting trigger at once
  EXPECT_EQ(calls, (Calls{"Landed"}));
  EXPECT_TRUE(a->IsInState("Jump"));
  EXPECT_FALSE(a->GetTrigger("Jump"));

  // Long enough for the second Jump to end, so Idle would take the trigger if the reset didn't
  // clear it first.
  Steps(70);
  a->SetTrigger("Jump");
  a->ResetTrigger("Jump");
  Steps(5);
  EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, BoolConditionsSwitchBothWays) {
  Animator* a = Make(HeroController());
  a->SetBool("Happy", true);
  Steps(1);
  EXPECT_TRUE(a->IsInState("Happy"));
  EXPECT_TRUE(a->GetBool("Happy"));  // bools are not consumed
  Steps(10);
  EXPECT_TRUE(a->IsInState("Happy"));
  a->SetBool("Happy", false);
  Steps(1);
  EXPECT_TRUE(a->IsInState("Idle"));
  // Normalized time is a share of the clip's length, hence the division by Idle's 2 s.
  EXPECT_NEAR(a->GetNormalizedTime(), 1.0f / 60.0f / 2.0f, 1e-4f);  // restarted at 0, then advanced
}

TEST_F(AnimatorTest, ExitTimeSwitchesAtThatPointAndTheNextStateTakesTheRest) {
  auto c = AnimatorController::Create();
  auto intro = AnimationClip::Create("Intro", 1.0f);
  intro->AddEvent(1.0f, "IntroEnd");
  auto idle = AnimationClip::Create("Idle", 2.0f, true);
  idle->AddTrack("", "position.x").Key(0, 10.0f).Key(2, 12.0f);
  idle->AddEvent(0.0f, "IdleStart").AddEvent(0.5f, "IdleHalf");
  c->AddState("Intro", intro);
  c->AddState("Idle", idle);
  c->AddTransition("Intro", "Idle").WithExitTime(1.0f);

  Animator* a = Make(c, {"IntroEnd", "IdleStart", "IdleHalf"});
  a->Update(0.9f);
  EXPECT_TRUE(a->IsInState("Intro"));
  // Intro needs 0.1 s to end, which leaves 0.25 s for Idle: 0.125 of its 2 s, and x at 10.25.
  // IntroEnd must come before IdleStart although both fall in this one update.
  a->Update(0.35f);
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_NEAR(a->GetNormalizedTime(), 0.25f / 2.0f, 1e-4f);
  EXPECT_NEAR(a->GetGameObject()->transform().GetLocalPosition().x, 10.25f, 1e-3f);  // no stale frame
  EXPECT_EQ(calls, (Calls{"IntroEnd", "IdleStart"}));

  // A looping state with an exit time below 1 leaves at that point of the loop.
  c->AddTransition("Idle", "Intro").WithExitTime(0.5f);
  a->Update(0.7f);  // 0.95 s of 2: not yet
  EXPECT_TRUE(a->IsInState("Idle"));
  a->Update(0.3f);  // 0.05 s to the window, 0.25 s into Intro
  EXPECT_TRUE(a->IsInState("Intro"));
  EXPECT_EQ(calls, (Calls{"IntroEnd", "IdleStart", "IdleHalf"}));
  EXPECT_NEAR(a->GetNormalizedTime(), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, AnyStateTransitionsRestartTheirTargetAtMostOncePerFrame) {
  auto c = AnimatorController::Create();
  c->AddBool("Hurt");
  c->AddState("Idle");
  auto hurt = AnimationClip::Create("Hurt", 1.0f);
  hurt->AddEvent(0.0f, "Ouch");
  c->AddState("Hurt", hurt);
  // Kept by reference so that the flag can be changed below while the animator is using the
  // controller.
  AnimatorTransition& any = c->AddTransition(AnimatorController::ANY_STATE, "Hurt").WhenBool("Hurt", true);
  Animator* a = Make(c, {"Ouch"});
  a->SetBool("Hurt", true);
  Steps(3);
  EXPECT_EQ(calls, (Calls{"Ouch", "Ouch", "Ouch"}));  // re-entered each frame, as allowed by default
  // Each frame restarts Hurt at 0 and then advances it once. Without the limit of one restart per
  // frame, a condition that stays true could re-enter its target endlessly within one update.
  EXPECT_NEAR(a->GetNormalizedTime(), 1.0f / 60.0f, 1e-4f);

  any.CanTransitionToSelf = false;
  calls.clear();
  Steps(3);
  EXPECT_TRUE(calls.empty());
  // One frame from the last restart plus the three just stepped, as Hurt now plays on.
  EXPECT_NEAR(a->GetNormalizedTime(), 4.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, PlayEntersAStateAndAppliesItsFrameAtOnce) {
  Animator* a = Make(HeroController());
  a->Play("Jump", 0.5f);
  EXPECT_TRUE(a->IsInState("Jump"));
  EXPECT_EQ(a->GetCurrentStateName(), "Jump");
  // Read without a step: halfway through Jump, y is 5 - 2.5.
  EXPECT_NEAR(a->GetGameObject()->transform().GetLocalPosition().y, 2.5f, 1e-4f);
  Log::BeginCapture();
  a->Play("Nowhere");
  EXPECT_EQ(Log::Count("Animator on 'Hero': state 'Nowhere' does not exist"), 1);
  // A failed Play leaves the current state alone.
  EXPECT_TRUE(a->IsInState("Jump"));
}

// ----- speed, clocks, enabling ----------------------------------------------------------

TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndTransitions) {
  Animator* a = Make(HeroController(), {"Landed"});
  a->Play("Jump");
  Steps(30);
  const float before = a->GetNormalizedTime();
  a->SetSpeed(0.0f);
  // Set while frozen, and must still be waiting when time runs again.
  a->SetTrigger("Jump");
  Steps(120);
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(), before);
  EXPECT_TRUE(calls.empty());
  a->SetSpeed(2.0f);
  // 15 frames at double speed add 0.5 s to the 0.5 s already played, which brings Jump to its end.
  Steps(15);  // 0.5 s of clip at double speed
  EXPECT_EQ(calls, (Calls{"Landed"}));
  EXPECT_TRUE(a->IsInState("Jump"));  // back to Idle, which took the waiting trigger
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeIsPaused) {
  auto clip = AnimationClip::Create("Spin", 1.0f, true);
  Animator* scaled = Make(OneState(clip));
  Animator* unscaled = Make(OneState(clip));
  unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Time::SetTimeScale(0.0f);
  Steps(15);
  // Both animators get the same steps, but a time scale of zero leaves the scaled one no time,
  // while the other gains 15/60 = 0.25 s.
  EXPECT_FLOAT_EQ(scaled->GetNormalizedTime(), 0.0f);
  EXPECT_NEAR(unscaled->GetNormalizedTime(), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, ReEnablingStartsOverUnlessKeepStateIsSet) {
  Animator* a = Make(HeroController());
  a->SetBool("Happy", true);
  Steps(10);
  ASSERT_TRUE(a->IsInState("Happy"));
  a->SetEnabled(false);
  const float frozen = a->GetNormalizedTime();
  Steps(10);
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(), frozen);
  a->SetEnabled(true);
  // Re-enabling puts back the default state, the parameter defaults and time zero, all before the
  // next step.
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_FALSE(a->GetBool("Happy"));
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 0.0f);

  a->SetBool("Happy", true);
  Steps(10);
  a->SetKeepStateOnDisable(true);
  // Switches off the whole object this time, not just the component; the setting must cover both.
  // No step runs in between, so the time stays at ten frames.
  a->GetGameObject()->SetActive(false);
  a->GetGameObject()->SetActive(true);
  EXPECT_TRUE(a->IsInState("Happy"));
  EXPECT_TRUE(a->GetBool("Happy"));
  EXPECT_NEAR(a->GetNormalizedTime(), 10.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, AnAnimatorDisabledAtCreationStartsWhenFirstEnabled) {
  auto clip = AnimationClip::Create("Pop", 1.0f);
  clip->AddTrack("", "position.x").Key(0, 4.0f).Key(1, 8.0f);
  clip->AddEvent(0.0f, "Begin");
  world.BeginConstruction();  // as a scene builder would
  GameObject* go = GameObject::Create("Hero");
  go->AddComponent<Recorder>()->calls = &calls;
  go->GetComponent<Recorder>()->Listen("Begin");
  auto* a = go->AddComponent<Animator>();
  a->SetController(OneState(clip));
  // Disabled before construction ends, so the animator must not start, and Begin must not fire
  // during the steps below.
  a->SetEnabled(false);
  world.EndConstruction();
  Steps(30);
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 0.0f);
  a->SetEnabled(true);
  // Enabling applies the first frame at once, but the event at time zero still waits for the next
  // update.
  EXPECT_FLOAT_EQ(go->transform().GetLocalPosition().x, 4.0f);
  Steps(1);
  EXPECT_EQ(calls, (Calls{"Begin"}));
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndChangeNothing) {
  Animator* a = Make(HeroController());
  Log::BeginCapture();
  a->SetTrigger("Fly");
  a->SetTrigger("Fly");
  // The name exists but belongs to a bool, which gets its own message; the value 1.0 must not turn
  // the bool on.
  a->SetFloat("Happy", 1.0f);
  EXPECT_EQ(Log::Count("Animator on 'Hero': parameter 'Fly' does not exist"), 1);
  EXPECT_EQ(Log::Count("Animator on 'Hero': parameter 'Happy' is not a float"), 1);
  EXPECT_FALSE(a->GetBool("Happy"));
}
