/*
 * Drives the ad service inside a booted test host whose ad SDK is scripted, and checks when
 * interstitials and banners appear, how failed loads are retried and what survives a restart. A
 * test boots with a pacing table, initialises the service, steps frames so that the scripted load
 * can answer, and then opens screens or reports events directly. Two numbers decide the outcome: a
 * pacing counter shared by the events, and a persisted count of screen openings that holds ads
 * back on a new install. The scripted SDK records loads, shows and banners, which the tests
 * compare with the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ServicesTestSupport.h"

using namespace svc;
using Korrin::Ads::AdsInstance;
using Korrin::Ads::ListEventsAds;

namespace {

// Each row holds an event, its interstitial cycle and the count at which its banner is due, in
// that order.
ListEventsAds Table(std::initializer_list<Korrin::Ads::EventAds> rows) { return ListEventsAds{rows}; }

class AdsPacing : public ServicesHost {
protected:
  // Boots, starts the service as the menu does and lets the first interstitial load.
  void BootReady(ListEventsAds table, int historialAds = 20) {
    Boot(std::move(table), historialAds);
    Ads().TryToInit();
    host->Step(3);
    ASSERT_TRUE(Ads().HasInterstitialReady());
  }
  // Adds up the shows of all interstitials created so far, because a closed ad is followed by a
  // new object with its own count.
  int Shows() const {
    int n = 0;
    for (const auto& ad : ads.Interstitials) n += ad->Shows;
    return n;
  }
};

}  // namespace

// A cycle of 1 would make every opening due, so only the opening count, starting here at 0, can
// hold the ad back.
TEST_F(AdsPacing, AFreshInstallShowsNothingOnItsFirstEightScreens) {
  BootReady(Table({{EventsToShowAds::OpenScene, 1, 0}}), 0);
  for (int i = 1; i <= 8; ++i) {
    OpenScreens(1);
    EXPECT_EQ(AdsInstance::HistorialAds(), i);
    EXPECT_EQ(Shows(), 0) << "screen " << i;
  }
  EXPECT_TRUE(host->Logged("--------Cannot show Ads now------------"));
  OpenNext();
  EXPECT_EQ(Shows(), 1);  // the ninth may
}

// With a cycle of 3 the counter runs 1, 2, 3, 1, 2, 3 and an ad is due each time it reaches 3,
// hence openings 3, 6 and 9.
TEST_F(AdsPacing, EveryThirdOpeningShowsAnInterstitialAndTheCurtainWaitsForItsClose) {
  BootReady(Table({{EventsToShowAds::OpenScene, 3, 0}}));
  std::vector<int> shownAt;
  for (int opening = 1; opening <= 9; ++opening) {
    const int before = Shows();
    OpenNext();
    // No new show means the opening was not due, so the curtain has to lift by itself within three
    // seconds.
    if (Shows() == before) {
      host->StepUntil([&] { return !CurtainActive(); }, 3.0f);
      EXPECT_FALSE(CurtainActive()) << "opening " << opening;
      continue;
    }
    shownAt.push_back(opening);
    // The curtain stays closed behind the ad for as long as it is up.
    host->StepSeconds(4.0f);
    EXPECT_TRUE(CurtainActive());
    EXPECT_TRUE(Merrowind::FadeEffect::Instance->IsOn());
    // Closing the ad is what releases the curtain; the log must then show the decision, the
    // opening, the close event and the fade in that order.
    ads.OnScreen()->Close();
    ASSERT_TRUE(host->StepUntil([&] { return !CurtainActive(); }, 3.0f));
    EXPECT_TRUE(host->LoggedInOrder({"--------------Show interstitial by frequency-------------",
                                     "ON Interstitial open ads - Telon effect",
                                     "HandleInterstitialClosed event received",
                                     "ON CLose ads fade effect Close now", "Interstitial is CLoseD"}));
    host->Step(3);  // the next one loads
  }
  EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));
}

// A report adds one while the counter is below its row's cycle and otherwise sets it to 1. So a
// MemoryWin that leaves 2 lets the next OpenScene reach 3, since 2 is below 3, and the OpenScene
// after that falls back to 1.
TEST_F(AdsPacing, EventsShareOneCounter) {
  BootReady(Table({{EventsToShowAds::OpenScene, 3, 0}, {EventsToShowAds::MemoryWin, 2, 0}}));
  // Each report steps the shared counter by its own row's cycle.
  struct Step {
    EventsToShowAds event;
    int counter;
  };
  const std::vector<Step> steps = {{EventsToShowAds::OpenScene, 1}, {EventsToShowAds::OpenScene, 2},
                                   {EventsToShowAds::MemoryWin, 1},  // 2 is not below 2: back to 1
                                   {EventsToShowAds::MemoryWin, 2}, {EventsToShowAds::OpenScene, 3},
                                   {EventsToShowAds::OpenScene, 1}, {EventsToShowAds::MemoryWin, 2}};
  for (size_t i = 0; i < steps.size(); ++i) {
    Ads().ShowAdsHere(steps[i].event, true, false);
    EXPECT_EQ(Counter(), steps[i].counter) << "report " << i;
  }
  EXPECT_TRUE(host->Logged("--------Ad MemoryWin frequency is: 2  ------------"));
}

// The count may rest at 100; it is the opening after that which gives 0 instead of 101. No ad has
// to be loaded for it to move.
TEST_F(AdsPacing, TheScreenOpeningCountWrapsFrom100To0) {
  Boot(Table({{EventsToShowAds::OpenScene, 3, 0}}), 99);
  OpenScreens(1);
  EXPECT_EQ(AdsInstance::HistorialAds(), 100);
  OpenScreens(1);
  EXPECT_EQ(AdsInstance::HistorialAds(), 0);
}

TEST_F(AdsPacing, WithNoLoadedAdAtAPacedOpeningTheCurtainOpensAtOnceAndAnotherIsRequested) {
  Boot(Table({{EventsToShowAds::OpenScene, 1, 0}}));
  // With automatic answers off, a load stays pending until AnswerLoad is called, which makes the
  // retry chain visible one request at a time.
  ads.AutoAnswer = false;
  Ads().TryToInit();
  host->Step(2);
  ASSERT_EQ(ads.WaitingLoads(), 1u);
  ads.AnswerLoad(false);
  ads.AnswerLoad(false);
  ads.AnswerLoad(false);  // three attempts, then the service gives up
  EXPECT_EQ(ads.Loads.size(), 3u);
  EXPECT_EQ(ads.WaitingLoads(), 0u);
  OpenNext();
  EXPECT_TRUE(host->Logged("--------------Show interstitial by frequency-------------"));
  EXPECT_EQ(ads.Loads.size(), 4u);  // a new request
  // The fourth request is still unanswered here, so the curtain must not wait for it.
  EXPECT_TRUE(host->StepUntil([&] { return !CurtainActive(); }, 2.0f));
}

TEST_F(AdsPacing, LoadFailuresAreRetriedAtMostTheConfiguredNumberOfTimes) {
  Boot(Table({{EventsToShowAds::OpenScene, 3, 0}}));
  Ads()._maximumRetry = 4;
  // Six scripted failures exceed the limit of four, so a fifth attempt would also fail and show up
  // in the counts below.
  ads.Outcomes = {false, false, false, false, false, false};
  Ads().TryToInit();
  host->Step(10);
  EXPECT_EQ(ads.Loads.size(), 4u);
  EXPECT_EQ(host->LogCount("Interstitial ad failed to load an ad with error : scripted no fill"), 4);
  // Giving up puts the try number back to 0, so the next request has its full allowance again.
  EXPECT_EQ(Ads().CurrentTry(), 0);
  // A success after failures counts its try.
  ads.Outcomes = {false, true};
  Ads().TryToInit();
  host->Step(5);
  EXPECT_TRUE(Ads().HasInterstitialReady());
  bool loggedTry2 = false;
  for (const auto& line : host->LogLines()) {
    // Searching backwards from position 0 makes this a prefix test, so text after the response
    // name does not matter.
    loggedTry2 = loggedTry2 ||
                 line.text.rfind("Interstitial ad loaded with response after try 2: scripted ad", 0) == 0;
  }
  EXPECT_TRUE(loggedTry2);
}

TEST_F(AdsPacing, RequestsAreNonPersonalisedAndTestingUsesTheSampleUnits) {
  Boot(Table({{EventsToShowAds::OpenScene, 3, 1}}));
  // Set before initialising, because the first interstitial is requested during the start and must
  // already use the sample unit.
  Ads().IsTesting = true;
  Ads().TryToInit();
  host->Step(3);
  ASSERT_FALSE(ads.Loads.empty());
  EXPECT_EQ(ads.Loads.back().UnitId, AdsInstance::TEST_INTERSTITIAL_ID);
  EXPECT_EQ(ads.Loads.back().Request.Extras.at("npa"), "1");
  EXPECT_EQ(ads.Configuration.TestDeviceIds.front(), "SIMULATOR");
  // Asks for the banner directly, so the pacing counter plays no part in this check.
  Ads().ShowBanner();
  EXPECT_EQ(ads.LastBanner()->UnitId, AdsInstance::TEST_BANNER_ID);
}

TEST_F(AdsPacing, TryToInitInitialisesOnceAndLaterCallsAskForAFreshInterstitial) {
  Boot(Table({{EventsToShowAds::OpenScene, 3, 0}}));
  Ads().TryToInit();
  Ads().TryToInit();  // before the SDK has answered
  host->Step(3);
  EXPECT_EQ(ads.Initializations, 1);
  EXPECT_EQ(host->LogCount("Start admob"), 1);
  const size_t loads = ads.Loads.size();
  // The service is initialised by now, so this call issues a load at once, without a frame step,
  // although an ad was already requested.
  Ads().TryToInit();
  EXPECT_EQ(ads.Loads.size(), loads + 1);
}

// Keeps the pointer of the visible ad across a second TryToInit: a refresh must not destroy an ad
// the player is looking at. Once it is closed, the following frames load its successor.
TEST_F(AdsPacing, AnInterstitialOnScreenIsNotReplacedByANewRequest) {
  BootReady(Table({{EventsToShowAds::OpenScene, 1, 0}}));
  OpenNext();
  auto* shown = ads.OnScreen();
  ASSERT_NE(shown, nullptr);
  Ads().TryToInit();  // the menu asking for ads while the ad is up
  host->Step(2);
  EXPECT_FALSE(shown->Destroyed);
  EXPECT_EQ(ads.OnScreen(), shown);
  shown->Close();
  host->Step(3);
  EXPECT_TRUE(Ads().HasInterstitialReady());
}

TEST_F(AdsPacing, TheBannerShowsOnItsCountOnlyWhenTheReportAsksAndTheNextScreenHidesIt) {
  ScreenFlags::Banner = true;
  // OpenScene has its banner due at count 2 and its interstitial at 3; ToposWin has a cycle of 1,
  // so every report of it lands on its banner count.
  BootReady(Table({{EventsToShowAds::OpenScene, 3, 2}, {EventsToShowAds::ToposWin, 1, 1}}));
  OpenScreens(1);
  EXPECT_TRUE(ads.Banners.empty());
  OpenScreens(1);  // count 2: the banner
  ASSERT_NE(ads.LastBanner(), nullptr);
  EXPECT_TRUE(ads.LastBanner()->Visible);
  EXPECT_TRUE(Ads().IsBannerVisible());
  OpenScreens(1);  // the hook hides it first
  EXPECT_FALSE(ads.Banners.front()->Visible);
  // The counter goes from 3 to 1, which is the banner count of this row, so the false flag alone
  // keeps the banner away.
  Ads().ShowAdsHere(EventsToShowAds::ToposWin, false, false);  // showBanner false: never a banner
  EXPECT_EQ(ads.Banners.size(), 1u);
  Ads().ShowAdsHere(EventsToShowAds::ToposWin, false, true);
  EXPECT_EQ(ads.Banners.size(), 2u);
  EXPECT_TRUE(ads.Banners.front()->Destroyed);  // each show builds a new banner
}

// An event without a row has no cycle to step by, so the shared counter must stay where it was,
// even with both flags set.
TEST_F(AdsPacing, AnEventMissingFromTheTableShowsNothingAndSaysSo) {
  BootReady(Table({{EventsToShowAds::OpenScene, 3, 0}}));
  const int before = Counter();
  Ads().ShowAdsHere(EventsToShowAds::LaberintosWin, true, true);
  EXPECT_EQ(Counter(), before);
  EXPECT_TRUE(host->Logged("The advertising table has no row for LaberintosWin; nothing is shown"));
}

TEST_F(AdsPacing, TheCounterStartsAtZeroOnEveryStartAndTheOpeningCountPersists) {
  // The process id keeps parallel runs apart, and the directory is emptied first so that no stored
  // count leaks in.
  const std::string dir = ::testing::TempDir() + "svc-counter-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  Boot(Table({{EventsToShowAds::OpenScene, 3, 0}}), 20, dir);
  OpenScreens(2);
  EXPECT_EQ(Counter(), 2);
  host.reset();  // quitting saves the preferences
  // Passing -1 leaves the stored opening count alone: 20 at the first boot plus two openings gives
  // 22, while the pacing counter is back at 0.
  Boot(Table({{EventsToShowAds::OpenScene, 3, 0}}), -1, dir);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(AdsInstance::HistorialAds(), 22);
  host.reset();
  std::filesystem::remove_all(dir);
}

// Uses a bare host without the fixture, so no ad service exists. The opening is still counted, and
// the fallback of -1 coming back proves that no pacing counter was stored.
TEST(AdsHook, WithoutAServiceAScreenStillCountsItsOpening) {
  engine::TestHost host;
  host.Start([] { engine::World::Current()->LoadSceneNow("SvcTest/Screen"); });
  EXPECT_EQ(AdsInstance::HistorialAds(), 1);
  EXPECT_TRUE(host.Logged("--------Cannot show Ads now------------"));
  EXPECT_EQ(engine::PreferenceStore::Main().GetInt("FrecuencyCounterAds", -1), -1);
}
