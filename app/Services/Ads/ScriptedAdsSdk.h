// An ad SDK for tests: records every request, fills or fails loads as the test says, and lets
// the test close a shown interstitial. Nothing is drawn; answers arrive on Poll.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Services/Ads/IAdsSdk.h"

namespace Korrin::Ads {

class ScriptedAdsSdk : public IAdsSdk {
public:
  class Interstitial : public IInterstitialAd {
  public:
    explicit Interstitial(std::string unitId) : UnitId(std::move(unitId)) {}
    std::string UnitId;
    int Shows = 0;
    bool OnScreen = false;
    bool Destroyed = false;

    bool CanShowAd() const override { return Shows == 0 && !Destroyed; }
    void Show() override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override;
    /// Closes the ad as the user would.
    void Close();
  };

  class Banner : public IBannerView {
  public:
    explicit Banner(std::string unitId) : UnitId(std::move(unitId)) {}
    std::string UnitId;
    int Loads = 0;
    bool Visible = false;
    bool Destroyed = false;

    void LoadAd(const AdRequest& request) override;
    void Show() override { Visible = true; }
    void Hide() override { Visible = false; }
    void Destroy() override { Destroyed = true; }
    int GetWidthInPixels() const override { return 640; }
    int GetHeightInPixels() const override { return 100; }
  };

  struct Load {
    std::string UnitId;
    AdRequest Request;
    LoadCallback Done;
  };

  /// Loads answer on the next Poll (true) or wait for AnswerLoad (false).
  bool AutoAnswer = true;
  /// Outcomes of the next loads, oldest first (true = filled); loads fill once it is empty.
  std::deque<bool> Outcomes;
  /// Whether Initialize answers.
  bool InitializeAnswers = true;

  RequestConfiguration Configuration;
  int Initializations = 0;
  /// Every interstitial load asked for, oldest first.
  std::vector<Load> Loads;
  std::vector<std::shared_ptr<Interstitial>> Interstitials;
  std::vector<std::shared_ptr<Banner>> Banners;

  void SetRequestConfiguration(const RequestConfiguration& configuration) override {
    Configuration = configuration;
  }
  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                            AdPosition position) override;
  void Poll() override;

  /// Answers the oldest load still waiting; false when none waits.
  bool AnswerLoad(bool fill);
  /// Loads not answered yet.
  size_t WaitingLoads() const { return _waiting.size(); }
  /// The interstitial on screen, or nullptr.
  Interstitial* OnScreen() const;
  /// The newest banner, or nullptr.
  Banner* LastBanner() const { return Banners.empty() ? nullptr : Banners.back().get(); }

private:
  std::deque<Load> _waiting;
  std::vector<std::function<void()>> _answers;
};

}  // namespace Korrin::Ads
