/*
 * Launches the real app in a TestHost and follows it from the splash into the menu and through the
 * curtain to another scene. It looks up objects by their path in the scene, taps them, and reads
 * the active scene, the stored preferences and the log. The order of launch, splash and menu intro
 * matters: a test that needs a settled menu goes through LaunchToMenu or steps two seconds after
 * launching into it. The tests about a single scene skip the splash with LaunchInto.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/SceneManagement/FadeBlack.h"
#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "engine/anim/Animator.h"
#include "engine/app/TestHost.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"

using namespace Merrowind;
using namespace engine;

namespace {

std::string ActiveScene(TestHost& host) { return host.GetWorld().GetActiveScene().GetName(); }

// Launches like the app, then lets the splash hand over to the menu and the intro play.
void LaunchToMenu(TestHost& host) {
  host.Start([] { AppStart::Launch(); });
  // A failed ASSERT_TRUE leaves this helper and not the test that called it; it can be used here
  // because the function returns void.
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == "MainMenu"; }, 5.0f));
  host.StepSeconds(2.0f);
}

}  // namespace

TEST(Startup, TheSplashCountsTheLaunchStartsTheCurtainAndHandsOverDirectly) {
  TestHost host;
  host.Start([] { AppStart::Launch(); });
  EXPECT_EQ(ActiveScene(host), "Splash");
  EXPECT_EQ(PreferenceStore::Main().GetInt("New_Session"), 1);
  ASSERT_NE(FadeEffect::Instance, nullptr);
  int shown = 0;
  // Which set is shown may differ from launch to launch, so the test asks for exactly one active
  // set and not for a certain one.
  for (const char* set : {"Christmas", "Summer", "Rotation0", "Rotation1", "Rotation2"}) {
    shown += host.IsActive(std::string("Canvas/Intro/") + set) ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  // After 2.8 seconds the splash must still be there and half a second later it must be gone,
  // which puts the handover between 2.8 and 3.3 seconds.
  host.StepSeconds(2.8f);
  EXPECT_EQ(ActiveScene(host), "Splash");
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == "MainMenu"; }, 0.5f));
  host.Step();
  EXPECT_FALSE(host.Logged("Show telon"));
  EXPECT_TRUE(host.Logged("No debe mostrar telon: False"));
  EXPECT_NE(FadeEffect::Instance, nullptr);  // survived the load
}

TEST(Startup, TheFirstRunWelcomesAndTheAcceptButtonClosesIt) {
  TestHost host;
  LaunchToMenu(host);
  ASSERT_TRUE(host.IsActive("Canvas/WelcomePopup"));
  // The acceptance is stored before the button is tapped, as soon as the popup has been shown.
  EXPECT_EQ(PreferenceStore::Main().GetInt("AcceptTermsNew"), 1);
  ASSERT_TRUE(host.TapObject("Canvas/WelcomePopup/Panel/Accept"));
  host.Step(2);
  EXPECT_FALSE(host.IsActive("Canvas/WelcomePopup"));
}

TEST(Startup, TheIntroReleasesTheIdleAnimationsWhenItEnds) {
  TestHost host;
  host.Start([] { AppStart::LaunchInto("MainMenu"); });
  auto* cloud = host.Find("Canvas/Cloud0")->GetComponent<Animator>();
  auto* intro = host.Find("Canvas")->GetComponent<Animator>();
  ASSERT_NE(cloud, nullptr);
  EXPECT_TRUE(intro->IsEnabled());
  // The idle animation waits while the intro plays; when the intro ends it disables its own
  // animator and the cloud's is enabled.
  EXPECT_FALSE(cloud->IsEnabled());
  host.StepSeconds(2.0f);
  EXPECT_FALSE(intro->IsEnabled());
  EXPECT_TRUE(cloud->IsEnabled());
}

TEST(Startup, FourLaunchesOnOneDataFolderBringTheRatePopupOnTheFourth) {
  // The process id keeps test runs that overlap apart, and the folder is emptied first so that the
  // count of visits begins at zero.
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("pandelby-launches-" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(dir);
  std::vector<bool> rate;
  for (int launch = 0; launch < 4; ++launch) {
    TestHost::Options o;
    o.dataDir = dir;
    // Each turn builds and destroys a whole host, like opening and closing the app. The data
    // folder is the one thing handed on, so the counter must have been written to it.
    TestHost host(o);
    LaunchToMenu(host);
    rate.push_back(host.IsActive("Canvas/RatePopup"));
    if (launch == 3) {
      EXPECT_TRUE(host.Logged("Poput rate open"));
    }
  }
  EXPECT_EQ(rate, (std::vector<bool>{false, false, false, true}));
  std::filesystem::remove_all(dir);
}

TEST(Startup, APromotedAppOpensItsStorePage) {
  RecordingUrlOpener opener;
  UrlOpener::SetMain(&opener);
  {
    TestHost host;
    host.Start([] { AppStart::LaunchInto("MainMenu"); });
    host.StepSeconds(2.0f);
    // A first run opens the welcome popup, which would lie over the promotion and take the tap.
    host.Find("Canvas/WelcomePopup")->SetActive(false);
    // The default of -1 tells a missing entry from index 0, which is a valid one.
    int index = PreferenceStore::Main().GetInt("LastGameShowed", -1);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(host.TapObject("Canvas/Promo"));
    ASSERT_EQ(opener.GetOpened().size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix
    // and leaves the rest of the package name open.
    EXPECT_EQ(opener.GetOpened()[0].rfind("market://details?id=com.merrowind.", 0), 0u);
  }
  UrlOpener::SetMain(nullptr);
}

TEST(Startup, ACurtainChangeLogsItsStepsAndOpensOnTheNewScene) {
  TestHost host;
  LaunchToMenu(host);
  host.ClearLog();
  SceneManagerController::Instance->ChangeScene("Sandbox/Curtain", false);
  // Twenty frames are a third of a second, too short for the curtain to close, so the old scene
  // must still be active.
  host.Step(20);
  EXPECT_EQ(ActiveScene(host), "MainMenu");  // still closing
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == "Sandbox/Curtain"; }, 2.0f));
  ASSERT_TRUE(host.StepUntil([&] { return host.Logged("Ending Animation Open telon"); }, 3.0f));
  EXPECT_TRUE(host.LoggedInOrder({"Debe mostrar telon: True", "Show telon", "Telon Anim",
                                  "Ending Animation Closed telon", "On telon is finally closed",
                                  "Debe mostrar telon: False", "Waiting to interstitial CLose",
                                  "Interstitial is CLoseD", "Telon Anim", "Ending Animation Open telon"}));
  EXPECT_FALSE(host.IsActive("FadeEffect"));
  // Back through the curtain: the play timer reports first.
  host.ClearLog();
  ASSERT_TRUE(host.TapObject("Canvas/Back"));
  EXPECT_EQ(host.LogCount("Show telon"), 1);
  bool timed = false;
  // The line ends with a measured time that varies, so its beginning is compared and not the whole
  // text.
  for (const auto& line : host.LogLines()) timed = timed || line.text.rfind("FinalTime: ", 0) == 0;
  EXPECT_TRUE(timed);
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == "MainMenu"; }, 3.0f));
}

TEST(Startup, TheClosedCurtainTakesTheTouchesMeantForTheScene) {
  TestHost host;
  host.Start([] { AppStart::LaunchInto("Sandbox/Curtain"); });
  host.StepSeconds(0.5f);
  FadeEffect::Instance->Turn(true);
  host.StepSeconds(1.5f);
  host.ClearLog();
  // TapObject reports true although the curtain takes the touch, so the log has to show that the
  // button did not react. Neither the change with the curtain nor the direct one may have begun.
  ASSERT_TRUE(host.TapObject("Canvas/Back"));
  EXPECT_FALSE(host.Logged("Show telon"));
  EXPECT_FALSE(host.Logged("No debe mostrar telon: True"));
}

TEST(Startup, TheBlackFadeEndsBlackWithItsEventOrClearAndHidden) {
  TestHost host;
  host.Start([] { AppStart::LaunchInto("Sandbox/Curtain"); });
  host.Step(2);
  ASSERT_NE(FadeBlack::Instance, nullptr);
  int ended = 0;
  // The listener refers to a local counter and the event is static, so the list is cleared at the
  // end of the test.
  FadeBlack::OnFadeOutEnd.Add([&] { ++ended; });
  // Turn(false) fades to black, stays visible and raises the event. Turn(true) fades to clear and
  // hides the object without raising it, which is why the count is still 1 at the end.
  FadeBlack::Instance->Turn(false);
  host.StepSeconds(1.0f);
  auto* cover = host.Find("Canvas/FadeBlack/Dim")->GetComponent<Image>();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(host.IsActive("Canvas/FadeBlack"));
  EXPECT_FLOAT_EQ(cover->color.a, 1.0f);
  FadeBlack::Instance->Turn(true);
  host.StepSeconds(1.0f);
  EXPECT_FALSE(host.IsActive("Canvas/FadeBlack"));
  EXPECT_FLOAT_EQ(cover->color.a, 0.0f);
  EXPECT_EQ(ended, 1);
  FadeBlack::OnFadeOutEnd.Clear();
}
