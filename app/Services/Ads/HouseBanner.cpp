/*
 * Loads and shows one banner of the house network. LoadAd queues an answer with the SDK, which
 * either raises the failure event or hands a promotion to Loaded, where the strip is built. Show
 * and Hide may come before or after that, since they only set a flag and Refresh derives the
 * strip's state from all the flags.
 */
#include "Services/Ads/HouseBanner.h"

#include <cmath>

#include "Services/Ads/HouseAdsSdk.h"
#include "Services/Ads/HouseBannerView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"

namespace Korrin::Ads {

HouseBanner::HouseBanner(HouseAdsSdk& sdk, std::string unitId, bool isTest)
    : _sdk(sdk), _unitId(std::move(unitId)), _isTest(isTest) {}

HouseBanner::~HouseBanner() = default;

void HouseBanner::LoadAd(const AdRequest&) {
  if (_destroyed) return;
  // The queued answer must not keep the banner alive. If the banner is released or destroyed
  // during the wait, the answer is dropped and neither event is raised.
  std::weak_ptr<HouseBanner> weak = weak_from_this();
  _sdk.AfterLoadTime([weak, unit = _unitId](HouseAdsSdk& sdk) {
    auto self = weak.lock();
    if (!self || self->_destroyed) return;
    std::string why;
    if (!sdk.Fill(unit, why)) {
      self->OnBannerAdLoadFailed.Raise(why);
      return;
    }
    self->Loaded(sdk.NextPromotion());
  });
}

void HouseBanner::Loaded(const HousePromotion& promotion) {
  _loaded = true;
  // Without a world there is no strip, yet the banner still counts as loaded and reports it.
  if (engine::World::Current()) _view = HouseBannerView::Build(promotion, _isTest);
  Refresh();
  OnBannerAdLoaded.Raise();
}

void HouseBanner::Show() {
  _visible = true;
  Refresh();
}

void HouseBanner::Hide() {
  _visible = false;
  Refresh();
}

void HouseBanner::Refresh() {
  if (_view) _view->SetActive(_visible && _loaded && !_destroyed);
}

void HouseBanner::Destroy() {
  if (_view && engine::World::Current()) engine::Destroy(_view.Get());
  _view.Reset();
  _destroyed = true;
}

bool HouseBanner::IsOnScreen() const { return _view && _view->IsActiveInHierarchy(); }

int HouseBanner::GetWidthInPixels() const {
  // Canvas units are scaled by screen height over 1080: on a 720-pixel-high screen the width is
  // 960 * 720 / 1080 = 640 pixels, and the height 100.
  return static_cast<int>(std::lround(HouseBannerView::SIZE.x * engine::Screen::GetHeight() / 1080.0f));
}

int HouseBanner::GetHeightInPixels() const {
  return static_cast<int>(std::lround(HouseBannerView::SIZE.y * engine::Screen::GetHeight() / 1080.0f));
}

}  // namespace Korrin::Ads
