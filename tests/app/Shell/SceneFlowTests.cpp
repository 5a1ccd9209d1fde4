/*
 * Runs scene changes behind the curtain in a World without a screen, using small scenes registered
 * by name. FlowBoot makes the cloud fake and the curtain, which outlive later loads, and FlowA is
 * the starting point of each test. A test asks the current SceneManagerController for a change,
 * steps frames while the curtain closes, the scene loads and the curtain opens, and then checks
 * the scene, the curtain and the log. Interstitial events raised in between hold the opening back.
 * Each flow scene brings its own controller, so the tests read SceneManagerController::Instance
 * again after a load.
 */
#include <gtest/gtest.h>

#include "Core/Scripts/SceneManagement/CurtainAnimations.h"
#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "ShellFakes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

using namespace Merrowind;
using namespace engine;

namespace {

// Builds the curtain by hand. The animator and its controller are already on the object when
// FadeEffect joins it.
GameObject* MakeCurtain() {
  GameObject* go = GameObject::Create("Curtain");
  for (const char* part : {"Left", "Right", "Top"}) GameObject::Create(part, go->GetTransform());
  go->AddComponent<Animator>()->SetController(CurtainAnimations::Controller());
  go->AddComponent<FadeEffect>();
  return go;
}

void FlowScene(bool withTimer) {
  GameObject* go = GameObject::Create("Controller");
  auto* smc = go->AddComponent<SceneManagerController>();
  smc->showTelonOnThisScene = true;
  smc->_turnAtStart = false;
  // ChangeBack leads to FlowA from whichever flow scene is active.
  smc->_backScene = "FlowA";
  if (withTimer) {
    auto* timer = go->AddComponent<TimeController>();
    timer->GameName = "Flow";
    smc->timer = timer;
  }
}

class SceneFlow : public ShellWorld {
protected:
  SceneFlow() {
    World::RegisterScene("FlowA", [] { FlowScene(false); });
    World::RegisterScene("FlowB", [] { FlowScene(true); });
    // FlowB alone has a timer, so changes between the other scenes have no play time to report.
    World::RegisterScene("FlowC", [] { FlowScene(false); });
    World::RegisterScene("FlowBoot", [] {
      GameObject* keep = GameObject::Create("Services");
      keep->AddComponent<FakeCloud>();
      DontDestroyOnLoad(keep);
      // Unlike the services object, the curtain is not marked here to survive a load; it has to
      // keep itself alive when FlowA replaces this scene.
      W().Instantiate([](Transform*) { return MakeCurtain(); });
    });
    world.LoadSceneNow("FlowBoot");
    world.LoadSceneNow("FlowA");
    Step(2);
    // The listener joins after the setup has settled, so opened counts just the openings a test
    // causes.
    FadeEffect::TelonIsOpenEvent.Add([this] { ++opened; }, this);
  }
  // The event is static and outlives the fixture. Without this removal it would keep a lambda that
  // points to a destroyed object.
  ~SceneFlow() override { FadeEffect::TelonIsOpenEvent.RemoveAll(this); }
  static World& W() { return *World::Current(); }
  GameObject* Curtain() { return FadeEffect::Instance ? FadeEffect::Instance->GetGameObject() : nullptr; }
  int opened = 0;
};

}  // namespace

TEST_F(SceneFlow, ACurtainChangeLogsEachStepAndLandsWithTheCurtainOpen) {
  Log::BeginCapture();
  SceneManagerController::Instance->ChangeScene("FlowC", false);
  StepSeconds(3.0f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "FlowC");
  EXPECT_EQ(opened, 1);
  // The first "Telon Anim" belongs to the closing and the second to the opening. The wait for the
  // interstitial comes between them even when no advertisement is open, and then ends at once.
  EXPECT_TRUE(LoggedInOrder({"Debe mostrar telon: True", "Show telon", "Telon Anim", "Ending Animation Closed telon",
                             "On telon is finally closed", "Debe mostrar telon: False",
                             "Waiting to interstitial CLose", "Interstitial is CLoseD", "Telon Anim",
                             "Ending Animation Open telon"}));
  ASSERT_NE(Curtain(), nullptr);
  EXPECT_FALSE(Curtain()->IsActiveSelf());
  EXPECT_FALSE(FadeEffect::Instance->IsOn());
}

TEST_F(SceneFlow, AnEmptyNameChangesNothing) {
  Log::BeginCapture();
  SceneManagerController::Instance->ChangeScene("", false);
  StepSeconds(2.0f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "FlowA");
  EXPECT_FALSE(FadeEffect::Instance->IsOn());
  EXPECT_TRUE(SceneManagerController::Instance->GetSceneToLoad().empty());
  EXPECT_FALSE(Log::Contains("Show telon"));
}

TEST_F(SceneFlow, TheCurtainStaysClosedUntilTheInterstitialCloses) {
  SceneManagerController::Instance->ChangeScene("FlowC", false);
  Step(5);
  // Five frames in, the curtain is still closing. The open interstitial does not stop the load; it
  // holds back the opening, so after five seconds FlowC is active behind a closed curtain.
  Korrin::Ads::AdsInstance::InterstitialOpenEvent.Raise();
  StepSeconds(5.0f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "FlowC");
  EXPECT_TRUE(FadeEffect::Instance->IsOn());
  EXPECT_TRUE(Curtain()->IsActiveSelf());
  EXPECT_EQ(opened, 0);
  Korrin::Ads::AdsInstance::InterstitialCloseEvent.Raise();
  StepSeconds(2.0f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Curtain()->IsActiveSelf());
}

TEST_F(SceneFlow, InterstitialsWhileTheCurtainIsHiddenDoNotTouchIt) {
  Step(1);
  ASSERT_FALSE(Curtain()->IsActiveSelf());
  Korrin::Ads::AdsInstance::InterstitialOpenEvent.Raise();
  // An interstitial that opens while no change is running must not leave a block behind, or the
  // next opening would wait for a close event that has already passed.
  EXPECT_TRUE(FadeEffect::Instance->CanTurnOffNow());
}

TEST_F(SceneFlow, ASecondRequestWhileClosingLoadsTheNewestTargetOnce) {
  std::vector<std::string> loads;
  world.SceneLoaded.Add([&](const std::string& name) { loads.push_back(name); });
  SceneManagerController::Instance->ChangeScene("FlowB", false);
  // Ten frames are a sixth of a second, so the curtain is still closing when the target is
  // replaced. FlowB is never loaded, and the one closing leads to one load and one opening.
  Step(10);
  SceneManagerController::Instance->ChangeScene("FlowC", false);
  StepSeconds(3.0f);
  EXPECT_EQ(loads, std::vector<std::string>{"FlowC"});
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(FadeEffect::Instance->IsOn());
}

TEST_F(SceneFlow, ARequestWhileClosedAndWaitingForAdsStillCompletes) {
  SceneManagerController::Instance->ChangeScene("FlowB", false);
  Step(3);
  Korrin::Ads::AdsInstance::InterstitialOpenEvent.Raise();
  StepSeconds(2.0f);
  ASSERT_EQ(world.GetActiveScene().GetName(), "FlowB");
  SceneManagerController::Instance->ChangeScene("FlowC", false);
  // Three frames are enough here because the curtain is already closed and no closing animation
  // has to play.
  Step(3);
  EXPECT_EQ(world.GetActiveScene().GetName(), "FlowC");
  Korrin::Ads::AdsInstance::InterstitialCloseEvent.Raise();
  StepSeconds(2.0f);
  EXPECT_EQ(opened, 1);
  // Two scene changes share one wait, so the closed interstitial is logged once and the curtain
  // opens once.
  EXPECT_EQ(Log::Count("Interstitial is CLoseD"), 1);
}

TEST_F(SceneFlow, ChangeDirectLoadsAtOnceWithoutTheCurtain) {
  Log::BeginCapture();
  SceneManagerController::Instance->ChangeScene("FlowC", true);
  Step(2);
  EXPECT_EQ(world.GetActiveScene().GetName(), "FlowC");
  EXPECT_FALSE(Log::Contains("Show telon"));
  EXPECT_FALSE(Curtain()->IsActiveSelf());
}

TEST_F(SceneFlow, ChangeBackSendsOneEndOfGameEventBeforeTheCurtainCloses) {
  SceneManagerController::Instance->ChangeScene("FlowB", false);
  StepSeconds(3.0f);
  ASSERT_EQ(world.GetActiveScene().GetName(), "FlowB");
  // The timer has been running since FlowB's first frame, while this mark is taken a little later,
  // after the three seconds of the change. The reported time is therefore at least the measured
  // half minute, and above it by less than those three seconds, which are 0.05 minutes.
  const float entered = Time::TimeSinceStart();
  StepSeconds(30.0f);
  const float minutes = (Time::TimeSinceStart() - entered) / 60.0f;
  auto* cloud = static_cast<FakeCloud*>(Korrin::Analytics::CloudServices::Instance);
  ASSERT_NE(cloud, nullptr);
  SceneManagerController::Instance->ChangeBack();
  // No frame is stepped after ChangeBack, so the event is sent inside the call, before the curtain
  // has moved. The last check shows that leaving the scene does not send it again.
  ASSERT_EQ(cloud->sent.size(), 1u);
  EXPECT_EQ(cloud->sent[0].first, "Flow");
  EXPECT_GE(cloud->sent[0].second, minutes);  // counted from the scene's first frame
  EXPECT_LT(cloud->sent[0].second, minutes + 0.05f);
  EXPECT_TRUE(FadeEffect::Instance->IsOn());
  StepSeconds(3.0f);
  EXPECT_EQ(world.GetActiveScene().GetName(), "FlowA");
  EXPECT_EQ(cloud->sent.size(), 1u);
}

TEST_F(SceneFlow, QuittingFromAGameSendsItsPlayTime) {
  SceneManagerController::Instance->ChangeScene("FlowB", false);
  StepSeconds(3.0f);
  auto* cloud = static_cast<FakeCloud*>(Korrin::Analytics::CloudServices::Instance);
  // Quitting takes no scene change, so the play time has to be sent on this path as well.
  world.Quit();
  EXPECT_EQ(cloud->sent.size(), 1u);
}

TEST_F(SceneFlow, ASecondCurtainDestroysItselfAndTheFirstKeepsItsState) {
  FadeEffect* first = FadeEffect::Instance;
  SceneManagerController::Instance->ChangeScene("FlowC", false);
  Step(5);
  // The Ref turns false once its object is destroyed, which shows after one frame that the
  // newcomer is gone. It arrives while the first curtain is closing, and that change still ends
  // with a single opening.
  Ref<GameObject> second = world.Instantiate([](Transform*) { return MakeCurtain(); });
  Step(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(FadeEffect::Instance, first);
  EXPECT_TRUE(first->IsOn());
  StepSeconds(3.0f);
  EXPECT_EQ(opened, 1);
}
