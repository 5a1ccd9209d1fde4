/*
 * Runs the start-up of analytics and remote configuration against a scripted cloud SDK and follows
 * the fetched values into the ad service. A usable SDK leads to a login event and a fetch; only a
 * successful fetch raises the ready event, after which the ad networks and the pacing table take
 * over the remote values. If the fetch fails, the authored values stay in force. The cloud script
 * has to be filled in before Boot, because the check and the fetch run during start-up.
 */
#include <gtest/gtest.h>

#include "Services/Ads/RemoteConfigAdsListenner.h"
#include "ServicesTestSupport.h"

using namespace svc;
using Korrin::Analytics::CloudServices;
using Korrin::Analytics::DependencyStatus;
using Korrin::RemoteConfig::RemoteConfigChecker;
using Outcome = Korrin::RemoteConfig::ScriptedRemoteConfig::Outcome;

namespace {

// One row that makes an interstitial due at every nth opening; its banner count is 0.
Korrin::Ads::ListEventsAds OpenEvery(int n) { return {{{EventsToShowAds::OpenScene, n, 0}}}; }

class Cloud : public ServicesHost {
protected:
  // The event is static and outlives the fixture, so the handler is registered under this and
  // removed in the destructor. Left in place, it would write to a destroyed counter.
  Cloud() {
    RemoteConfigChecker::ReadyToReadRemoteConfig.Add([this] { ++ready; }, this);
  }
  ~Cloud() override { RemoteConfigChecker::ReadyToReadRemoteConfig.RemoveAll(this); }
  // Dereferences the component without a check, so it may be called only after Boot has created
  // the ad service.
  Korrin::Ads::RemoteConfigAdsListenner& Networks() {
    return *Ads().GetComponent<Korrin::Ads::RemoteConfigAdsListenner>();
  }
  int ready = 0;
};

}  // namespace

// The authored cycle of 3 must become 2 and the first network must take over the remote share of
// 70 and its interstitial id.
TEST_F(Cloud, AUsableSdkLogsTheLoginAndHandsTheRemoteValuesOver) {
  cloud.Remote.Remote = {
      {"PorcentageAdmob", 70},
      {"IsWortiseActive", true},
      {"AdmobInterstitialId", "remote-a"},
      {"SecondaryInterstitialId", "remote-w"},
      {"AdsFrequency",
       R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":2,"TimesToShowBanner":0}]})"}};
  Boot(OpenEvery(3));
  host->Step(5);
  EXPECT_EQ(cloud.Count("login"), 1);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(cloud.Remote.LastCacheExpiration, 0.0);  // always asks the server
  EXPECT_FLOAT_EQ(Networks()._networksData[0].percentage, 70.0f);
  EXPECT_EQ(Networks()._networksData[0].interstitialId, "remote-a");
  EXPECT_EQ(Ads().FrequencyData.Find(EventsToShowAds::OpenScene)->TimesToShowInterstittial, 2);
  EXPECT_TRUE(host->LoggedInOrder({"Is remote config init Pandelby", "Fetching data...",
                                   "Remote data loaded and ready (last fetch time 2023-11-14 22:13:20 UTC).",
                                   "Admob percentage 70", "Loading ADs frequency from REmote config"}));
}

TEST_F(Cloud, TheDefaultsAreTheTableOfKeysWithTheAuthoredIdsAndAdvertisingTable) {
  Boot(OpenEvery(3));
  host->Step(3);
  const auto& d = cloud.Remote.Defaults();
  ASSERT_EQ(d.size(), 10u);
  EXPECT_EQ(d.at("IsWortiseActive"), true);
  EXPECT_EQ(d.at("IsAdmobActive"), true);
  // This default of 0 is not the split in use without a fetch: the offline test finds the authored
  // 100 there.
  EXPECT_EQ(d.at("PorcentageAdmob"), 0.0);
  EXPECT_EQ(d.at("AdmobBannerId"), "house/primary/banner");
  EXPECT_EQ(d.at("SecondaryRewardId"), "house/secondary/reward");
  EXPECT_EQ(d.at("AdsFrequency"), Ads().FrequencyData._jsonDefaultString);
}

TEST_F(Cloud, AnOfflineStartKeepsTheAuthoredValuesAndNeverSaysReady) {
  // The three outcomes share one fixture, so the ready count and the cloud script are reset before
  // each boot and the host is torn down after it.
  for (Outcome outcome : {Outcome::Faulted, Outcome::Unsuccessful, Outcome::NeverAnswers}) {
    ready = 0;
    cloud = {};
    cloud.Remote.FetchOutcome = outcome;
    Boot(OpenEvery(3));
    host->StepSeconds(2.0f);
    EXPECT_EQ(cloud.Count("login"), 1);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(Ads().FrequencyData.Find(EventsToShowAds::OpenScene)->TimesToShowInterstittial, 3);
    EXPECT_FLOAT_EQ(Networks()._networksData[0].percentage, 100.0f);  // the authored split
    // The status line belongs to a faulted fetch alone; the two other outcomes must not log it.
    EXPECT_EQ(host->LogCount("FetchAsync incomplete: Status 'Faulted'"), outcome == Outcome::Faulted ? 1 : 0);
    host.reset();
  }
}

TEST_F(Cloud, ABadRemoteTableLeavesTheAuthoredOneInForce) {
  cloud.Remote.Remote = {
      {"AdsFrequency",
       R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":-4,"TimesToShowBanner":0}]})"}};
  Boot(OpenEvery(3));
  host->Step(5);
  // The fetch itself succeeded, so the ready event still fires; only the table inside it is
  // refused, for its count of -4.
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Ads().FrequencyData.Find(EventsToShowAds::OpenScene)->TimesToShowInterstittial, 3);
  EXPECT_TRUE(
      host->Logged("Remote \"AdsFrequency\" ignored, the authored table stays in force: row 0 "
                   "\"TimesToShowInterstittial\" is out of "
                   "range (-4)"));
}

TEST_F(Cloud, AnUnusableSdkSendsNothingAndDropsEndOfGameEvents) {
  cloud.Status = DependencyStatus::UnavailableMissing;
  Boot(OpenEvery(3));
  host->Step(3);
  EXPECT_FALSE(CloudServices::Instance->isSafe);
  EXPECT_TRUE(host->Logged("Could not resolve all analytics dependencies: UnavailableMissing"));
  // Static, so games can call it at any time. With an unusable SDK it drops the event and logs the
  // name it would have sent.
  CloudServices::SendEndGameEvent("Memoria", 2.0f);
  EXPECT_TRUE(cloud.Events.empty());
  EXPECT_EQ(cloud.Remote.Fetches, 0);
  EXPECT_TRUE(host->Logged("Analytics is not usable: MiniGame_Close_Memoria was not sent"));
}

TEST_F(Cloud, NinetySecondsInAGameSendOnePointFiveMinutes) {
  ScreenFlags::GameName = "Memoria";
  Boot(OpenEvery(3));
  OpenNext();
  host->Step(1);  // the game's first frame starts its timer
  host->StepSeconds(90.0f);
  // Leaving the game sends the event at once, before the scene has changed: 90 seconds divided by
  // 60 gives 1.5 minutes. The tolerance of 1e-4 minutes is 6 milliseconds.
  Merrowind::SceneManagerController::Instance->ChangeBack();
  ASSERT_EQ(cloud.Count("MiniGame_Close_Memoria"), 1);
  const auto& e = cloud.Events.back();
  EXPECT_EQ(e.Text("level_name"), "Memoria");
  EXPECT_NEAR(e.Number("value"), 1.5, 1e-4);
  EXPECT_TRUE(host->Logged("Sent MiniGame_Close_Memoria: game Memoria, 1.50 min"));
  host->StepSeconds(3.0f);
  EXPECT_EQ(Scene(), "SvcTest/Plain");
  // Checked again after the scene change, because unloading the game must not send the event a
  // second time.
  EXPECT_EQ(cloud.Count("MiniGame_Close_Memoria"), 1);
}

// A Ref tests false once its object is destroyed, which shows that both copies are gone after two
// frames. The Instance pointers still name the originals, and the single dependency check shows
// that the copy never began its own start-up.
TEST_F(Cloud, ASecondCopyOfTheServicesDestroysItself) {
  Boot(OpenEvery(3));
  CloudServices* first = CloudServices::Instance;
  Korrin::Ads::AdsInstance* firstAds = Korrin::Ads::AdsInstance::Instance;
  engine::Ref<engine::GameObject> cloudCopy =
      host->GetWorld().Instantiate(Merrowind::ServicePrefabs::CloudServices);
  engine::Ref<engine::GameObject> adsCopy =
      host->GetWorld().Instantiate(Merrowind::ServicePrefabs::AdsService);
  host->Step(2);
  EXPECT_FALSE(cloudCopy);
  EXPECT_FALSE(adsCopy);
  EXPECT_EQ(CloudServices::Instance, first);
  EXPECT_EQ(Korrin::Ads::AdsInstance::Instance, firstAds);
  EXPECT_EQ(cloud.DependencyChecks, 1);
}
