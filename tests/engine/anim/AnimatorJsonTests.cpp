/*
 * Checks that animator controllers survive being written to JSON and read back, and that
 * hand-written JSON gives a controller an Animator can run. It also covers the failure side, where
 * a faulty document gives no controller and logs one exact line, and clips that a callback
 * supplies by name. The round trip starts from a controller built in code with a broad mix of
 * parameters, tracks, events and transitions.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;
using nlohmann::json;

namespace {

// The order of the Add calls matters, because the round-trip test finds tracks, events and
// transitions by index.
std::shared_ptr<AnimatorController> SmallController() {
  auto c = AnimatorController::Create();
  c->AddTrigger("Tap");
  c->AddBool("Sleepy", true);
  c->AddFloat("Mood", 0.5f);
  c->AddInt("Lives", 3);
  auto bob = AnimationClip::Create("Bob", 1.5f, true);
  bob->AddTrack("Body", "position")
      .Key(0, Vector3{0, 0, 1}, Interpolation::Smooth)
      .Key(0.75f, Vector3{0, 1, 1});
  bob->AddTrack("", "tint").Key(0, Color{1, 0, 0, 1}).Key(1.5f, Color{1, 1, 1, 0.5f});
  bob->AddTrack("Face", "sprite").Key(0, "face/happy").Key(1, "face/blink");
  bob->AddTrack("Hat", "active").Key(0, true, Interpolation::Constant);
  bob->AddEvent(0.5f, "Squeak", 2).AddEvent(1.0f, "Say", "hello");
  // No length is given, so it comes from the last key, 0.4 s.
  auto hop = AnimationClip::Create("Hop");
  hop->AddTrack("", "scale.y").Key(0, 1.0f).Key(0.4f, 1.2f, Interpolation::Constant);
  c->AddState("Bob", bob);
  c->AddState("Hop", hop).WithSpeed(1.5f).WithLoop(false);
  c->AddState("Rest");
  // Rest is added last, so the check on the default state would fail if loading fell back to the
  // first state.
  c->SetDefaultState("Rest");
  c->AddTransition("Bob", "Hop").WhenTrigger("Tap").WhenIntEquals("Lives", 3).WithDuration(0.1f);
  c->AddTransition("Hop", "Bob").WithExitTime(1.0f);
  // Switches the flag off through the returned transition, so that the value read back differs
  // from the default, which is true.
  c->AddTransition(AnimatorController::ANY_STATE, "Rest").WhenFloatLess("Mood", 0.2f).CanTransitionToSelf =
      false;
  return c;
}

}  // namespace

TEST(AnimatorJson, ControllerRoundTripsThroughJson) {
  auto original = SmallController();
  // The JSON goes through text and back, so the test covers what a saved file would hold and not
  // just the object in memory.
  const json first = original->ToJson();
  auto loaded = AnimatorController::FromJson(json::parse(first.dump()));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->ToJson(), first);

  // Equal JSON can't reveal a value that ToJson leaves out on both sides, so the loaded objects
  // are also read directly.
  const AnimatorState* bob = loaded->FindState("Bob");
  ASSERT_TRUE(bob && bob->Clip);
  EXPECT_FLOAT_EQ(bob->Clip->GetLength(), 1.5f);
  // The state sets no loop of its own, so this comes from the clip. Hop, below, sets it to false
  // on the state.
  EXPECT_TRUE(bob->IsLooping());
  ASSERT_EQ(bob->Clip->GetTracks().size(), 4u);
  EXPECT_EQ(bob->Clip->GetTracks()[1].GetValueType(), AnimValueType::Color);
  EXPECT_EQ(bob->Clip->GetTracks()[2].GetKeys()[1].Value.AsString(), "face/blink");
  EXPECT_EQ(bob->Clip->GetEvents()[1].Arg.stringValue, "hello");
  EXPECT_FALSE(loaded->FindState("Hop")->IsLooping());
  EXPECT_FLOAT_EQ(loaded->FindState("Hop")->Clip->GetLength(), 0.4f);  // up to its last key
  EXPECT_EQ(loaded->GetDefaultState(), "Rest");
  EXPECT_FALSE(loaded->GetTransitions()[2].CanTransitionToSelf);
  EXPECT_EQ(loaded->FindParameter("Lives")->DefaultInt, 3);
}

TEST(AnimatorJson, AHandWrittenControllerDrivesAnAnimator) {
  // The position track leaves out its type and its keys are plain arrays, while tint names its
  // type because its colour is written as a string. Wait comes first, which makes it the starting
  // state.
  const json j = json::parse(R"({
    "parameters": [ { "name": "Go", "type": "trigger" } ],
    "clips": [ { "name": "Slide", "length": 1,
                 "tracks": [ { "property": "position", "keys": [ { "t": 0, "value": [0, 0, 2] },
                                                                  { "t": 1, "value": [4, 0, 2] } ] },
                             { "property": "tint", "type": "color",
                               "keys": [ { "t": 0, "value": "#FF000080" } ] } ] } ],
    "states": [ { "name": "Wait" }, { "name": "Slide", "clip": "Slide" } ],
    "transitions": [ { "from": "Wait", "to": "Slide", "conditions": [ { "parameter": "Go" } ] } ]
  })");
  auto c = AnimatorController::FromJson(j);
  ASSERT_TRUE(c);
  const auto& tint = c->FindState("Slide")->Clip->GetTracks()[1].GetKeys()[0].Value;
  // The last two hex digits are alpha: 80 is 128, so 128 / 255 is about 0.502.
  EXPECT_NEAR(tint.AsColor().a, 128.0f / 255.0f, 1e-4f);

  World world;
  auto* a = GameObject::Create("Sled")->AddComponent<Animator>();
  a->SetController(c);
  EXPECT_TRUE(a->IsInState("Wait"));
  a->SetTrigger("Go");
  // One update takes the trigger, enters Slide and spends the whole 0.5 s there, so x is halfway
  // from 0 to 4.
  a->Update(0.5f);
  EXPECT_TRUE(a->IsInState("Slide"));
  EXPECT_EQ(a->GetGameObject()->transform().GetLocalPosition(), (Vector3{2, 0, 2}));
}

TEST(AnimatorJson, FaultsAreLoggedAndGiveNothing) {
  struct Case {
    const char* json;
    const char* line;
  };
  // Each document has a single fault. The fourth is inside a clip defined in place, so the log
  // line names the clip, yet the whole controller is still refused.
  const Case cases[] = {
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
       "AnimatorController could not be read: transition to unknown state 'B'"},
      {R"({"states": [{"name": "A", "clip": "Nope"}]})",
       "AnimatorController could not be read: state 'A' names unknown clip 'Nope'"},
      {R"({"parameters": [{"name": "P", "type": "double"}]})",
       "AnimatorController could not be read: unknown parameter type 'double'"},
      {R"({"states": [{"name": "A", "clip": {"name": "Bad", "tracks": [{"property": "x",
          "keys": [{"t": 0, "value": 1, "interp": "bouncy"}]}]}}]})",
       "AnimationClip 'Bad' could not be read: unknown interpolation 'bouncy'"},
      {R"({"states": [{"name": "A", "speed": "fast"}]})",
       "AnimatorController could not be read: \"speed\" has the wrong type"},
  };
  for (const Case& c : cases) {
    Log::BeginCapture();
    // EXPECT rather than ASSERT, so a failing case still reaches EndCapture and the next case
    // starts with capture off.
    EXPECT_FALSE(AnimatorController::FromJson(json::parse(c.json))) << c.json;
    EXPECT_TRUE(Log::Contains(c.line)) << c.json;
    Log::EndCapture();
  }
}

TEST(AnimatorJson, ClipsNamedButNotDefinedComeFromTheResolver) {
  auto shared = AnimationClip::Create("Shared", 2.0f);
  auto c = AnimatorController::FromJson(
      json::parse(R"({"states": [{"name": "A", "clip": "anim/shared"}]})"),
      [&](const std::string& name) { return name == "anim/shared" ? shared : nullptr; });
  ASSERT_TRUE(c);
  // Compares pointers: the state must share the resolver's clip, not hold an equal copy.
  EXPECT_EQ(c->FindState("A")->Clip, shared);
}
