// One interstitial of the house network: loaded with a promotion, shown once over everything,
// spent when closed.
#pragma once
#include <memory>
#include <string>

#include "Services/Ads/HousePromotion.h"
#include "Services/Ads/IAdsSdk.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Korrin::Ads {

// Must be owned by a shared_ptr before Show. Otherwise weak_from_this yields an empty pointer and
// the closed event never comes.
class HouseInterstitial : public IInterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
public:
  HouseInterstitial(const HousePromotion& promotion, std::string unitId, bool isTest, float loadSeconds);
  ~HouseInterstitial() override;

  bool CanShowAd() const override { return _state == State::Loaded; }
  void Show() override;
  void Destroy() override;
  ResponseInfo GetResponseInfo() const override;

  const HousePromotion& Promotion() const { return _promotion; }

private:
  // Moves forward only, Loaded to Showing to Spent, with Destroyed reachable from each state.
  // Nothing leads back to Loaded, so an ad is shown at most once.
  enum class State { Loaded, Showing, Spent, Destroyed };
  void Closed();

  HousePromotion _promotion;
  std::string _unitId;
  bool _isTest;
  // Only reported in GetResponseInfo; the wait itself has already happened in the SDK.
  float _loadSeconds;
  State _state = State::Loaded;
  engine::Ref<engine::GameObject> _view;
};

}  // namespace Korrin::Ads
