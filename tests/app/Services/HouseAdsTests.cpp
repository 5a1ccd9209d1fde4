#include <gtest/gtest.h>

#include "Services/Ads/HouseInterstitialView.h"
#include "ServicesTestSupport.h"

using namespace svc;
using Korrin::Ads::AdsInstance;

namespace {

// The house-ad network itself (nothing lent but the cloud SDK), pacing every opening.
class HouseAds : public ::testing::Test {
protected:
  HouseAds() {
    Korrin::Analytics::ICloudSdk::Lend(&cloud);
    settings.AdLoadSeconds = 0.5f;
    Korrin::RemoteConfig::ServicesSettings::SetOverride(&settings);
  }
  ~HouseAds() override {
    host.reset();
    Korrin::Analytics::ICloudSdk::Lend(nullptr);
    Korrin::RemoteConfig::ServicesSettings::SetOverride(nullptr);
  }
  void Boot() {
    host = std::make_unique<engine::TestHost>();
    engine::PreferenceStore::Main().SetInt("HistorialAds", 20);
    host->Start([] {
      auto* world = engine::World::Current();
      world->Instantiate(Merrowind::Prefabs::Curtain);
      world->Instantiate(Merrowind::ServicePrefabs::AdsService);
      AdsInstance::Instance->FrequencyData =
          Korrin::Ads::EventsTimesToShowAds::Authored({{{EventsToShowAds::OpenScene, 1, 0}}});
      world->LoadSceneNow("SvcTest/Plain");
    });
    AdsInstance::Instance->TryToInit();
  }
  void OpenScreen() {
    Merrowind::SceneManagerController::Instance->ChangeScene("SvcTest/Screen", false);
    host->StepUntil([&] { return host->GetWorld().GetActiveScene().GetName() == "SvcTest/Screen"; }, 3.0f);
  }
  bool CurtainActive() { return Merrowind::FadeEffect::Instance->GetGameObject()->IsActiveSelf(); }

  Korrin::Analytics::ScriptedCloudSdk cloud;
  Korrin::RemoteConfig::ServicesSettings settings;
  std::unique_ptr<engine::TestHost> host;
};

}  // namespace

TEST_F(HouseAds, TheInterstitialCoversTheOpeningAndItsCloseButtonComesAfterTwoSeconds) {
  Boot();
  host->StepSeconds(0.6f);
  ASSERT_TRUE(AdsInstance::Instance->HasInterstitialReady());
  OpenScreen();
  ASSERT_TRUE(host->IsActive("HouseInterstitial"));
  EXPECT_TRUE(host->IsActive("HouseInterstitial/Safe/AdBadge"));
  host->StepSeconds(1.8f);
  EXPECT_FALSE(host->IsActive("HouseInterstitial/Safe/Close"));
  EXPECT_TRUE(host->IsActive("HouseInterstitial/Safe/Countdown"));
  host->StepSeconds(0.3f);
  ASSERT_TRUE(host->IsActive("HouseInterstitial/Safe/Close"));
  host->StepSeconds(5.0f);
  EXPECT_TRUE(CurtainActive());  // still waiting behind the ad
  ASSERT_TRUE(host->TapObject("HouseInterstitial/Safe/Close"));
  host->Step(2);
  EXPECT_EQ(host->Find("HouseInterstitial"), nullptr);
  EXPECT_TRUE(host->Logged("HandleInterstitialClosed event received"));
  EXPECT_TRUE(host->StepUntil([&] { return !CurtainActive(); }, 2.0f));
  host->StepSeconds(0.6f);
  EXPECT_TRUE(AdsInstance::Instance->HasInterstitialReady());  // the next one is loaded
}

TEST_F(HouseAds, FailingLoadsAreRetriedThreeTimesAndAPacedOpeningDoesNotWait) {
  settings.AdLoadFailRate = 1.0f;
  Boot();
  host->StepSeconds(3.0f);
  int failures = 0;
  for (const auto& line : host->LogLines()) {
    failures += line.text.rfind("Interstitial ad failed to load an ad with error : no fill", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(failures, 3);
  EXPECT_FALSE(AdsInstance::Instance->HasInterstitialReady());
  OpenScreen();
  EXPECT_EQ(host->Find("HouseInterstitial"), nullptr);
  EXPECT_TRUE(host->StepUntil([&] { return !CurtainActive(); }, 2.0f));
}

TEST_F(HouseAds, TheBannerIsAStripAtTheBottomOnceLoadedAndHides) {
  Boot();
  AdsInstance::Instance->ShowBanner();
  EXPECT_TRUE(host->Logged("Banner size: 640x100"));
  host->Step();
  EXPECT_FALSE(host->IsActive("HouseBanner"));  // not loaded yet
  host->StepSeconds(0.6f);
  ASSERT_TRUE(host->IsActive("HouseBanner/Safe/Strip"));
  auto at = host->ScreenPointOf("HouseBanner/Safe/Strip");
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 640.0f, 1.0f);
  EXPECT_NEAR(at->y, 720.0f - 50.0f, 2.0f);
  AdsInstance::Instance->HideBanner();
  EXPECT_FALSE(host->IsActive("HouseBanner"));
}
