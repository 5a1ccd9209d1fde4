// One banner view of the house network: loads after the network's delay (or fails at its rate)
// and shows its strip while visible.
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

class HouseAdsSdk;

class HouseBanner : public IBannerView, public std::enable_shared_from_this<HouseBanner> {
public:
  /// A banner of sdk (which outlives it) for a unit id.
  HouseBanner(HouseAdsSdk& sdk, std::string unitId, bool isTest);
  ~HouseBanner() override;

  void LoadAd(const AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  int GetWidthInPixels() const override;
  int GetHeightInPixels() const override;

  bool IsLoaded() const { return _loaded; }
  /// True while its strip is on screen.
  bool IsOnScreen() const;

private:
  void Loaded(const HousePromotion& promotion);
  void Refresh();

  HouseAdsSdk& _sdk;
  std::string _unitId;
  bool _isTest;
  bool _loaded = false;
  bool _visible = false;
  bool _destroyed = false;
  engine::Ref<engine::GameObject> _view;
};

}  // namespace Korrin::Ads
