#include <gtest/gtest.h>

#include "Services/Ads/RemoteConfigAdsListenner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace Korrin::Ads;

namespace {

class NetworkSplit : public ::testing::Test {
protected:
  NetworkSplit() {
    engine::Log::SetEcho(false);
    engine::Log::BeginCapture();
    engine::Random::Seed(7);
    chooser = engine::GameObject::Create("Ads")->AddComponent<RemoteConfigAdsListenner>();
    chooser->_networksData = {{NetworksAds::Admob, "a-int", "a-ban", "a-rew", 100.0f},
                              {NetworksAds::Wortise, "w-int", "w-ban", "w-rew", 0.0f}};
  }
  ~NetworkSplit() override {
    engine::Log::EndCapture();
    engine::Log::SetEcho(true);
  }
  Korrin::RemoteConfig::RemoteData Data(bool admob, bool wortise, double percent) {
    Korrin::RemoteConfig::RemoteData d;
    d.IsAdmobActiveValue = admob;
    d.IsWortiseActiveValue = wortise;
    d.AdmobPercentage = percent;
    d.AdmobInterstitialId = "A";
    d.SecondaryInterstitialId = "W";
    return d;
  }
  double ShareOfFirst(int draws) {
    int first = 0;
    for (int i = 0; i < draws; ++i) first += chooser->GetInterstitialId() == "A" ? 1 : 0;
    return static_cast<double>(first) / draws;
  }

  engine::World world;
  RemoteConfigAdsListenner* chooser = nullptr;
};

}  // namespace

TEST_F(NetworkSplit, SeventyPercentSendsAboutSevenRequestsInTenToTheFirstNetwork) {
  chooser->OnRemoteConfigUpdate(Data(true, true, 70));
  EXPECT_FLOAT_EQ(chooser->_networksData[0].percentage, 70.0f);
  EXPECT_FLOAT_EQ(chooser->_networksData[1].percentage, 30.0f);
  EXPECT_NEAR(ShareOfFirst(20000), 0.70, 0.015);
  EXPECT_TRUE(engine::Log::Contains("Admob percentage 70"));
}

TEST_F(NetworkSplit, TheSwitchesDecideWhenTheSplitIsOff) {
  struct Case {
    bool admob, wortise;
    double percent, expectedShare;
  };
  for (const Case& c : {Case{false, true, 70, 0.0}, Case{true, false, 20, 1.0}, Case{false, false, 20, 1.0},
                        Case{true, true, 0, 0.0}, Case{true, true, 100, 1.0}}) {
    chooser->OnRemoteConfigUpdate(Data(c.admob, c.wortise, c.percent));
    EXPECT_DOUBLE_EQ(ShareOfFirst(500), c.expectedShare) << c.admob << c.wortise << " " << c.percent;
  }
}

TEST_F(NetworkSplit, PercentagesOutsideTheRangeAreClamped) {
  for (auto [given, first] :
       {std::pair{150.0, 100.0f}, std::pair{-5.0, 0.0f}, std::pair{static_cast<double>(NAN), 0.0f}}) {
    chooser->OnRemoteConfigUpdate(Data(true, true, given));
    EXPECT_FLOAT_EQ(chooser->_networksData[0].percentage, first) << given;
    EXPECT_FLOAT_EQ(chooser->_networksData[1].percentage, 100.0f - first) << given;
  }
}

TEST_F(NetworkSplit, ForcingANetworkOverridesTheDraw) {
  chooser->OnRemoteConfigUpdate(Data(true, true, 50));
  chooser->_forzeWortize = true;
  EXPECT_DOUBLE_EQ(ShareOfFirst(200), 0.0);
  chooser->_forzeAdmob = true;  // the first network wins when both are forced
  EXPECT_DOUBLE_EQ(ShareOfFirst(200), 1.0);
}

TEST_F(NetworkSplit, WithBothPercentagesZeroTheFirstNetworkServes) {
  chooser->_networksData[0].percentage = 0.0f;
  EXPECT_EQ(chooser->CalculateNextNetwork(), NetworksAds::Admob);
}
