/*
 * Takes one loaded interstitial through showing and closing. Show builds the view and gives it a
 * callback, which leads to Closed when the player closes the ad. Destroy removes the view
 * directly, without raising the closed event.
 */
#include "Services/Ads/HouseInterstitial.h"

#include <fmt/format.h>

#include "Services/Ads/HouseInterstitialView.h"
#include "engine/core/World.h"

namespace Korrin::Ads {

HouseInterstitial::HouseInterstitial(const HousePromotion& promotion, std::string unitId, bool isTest,
                                     float loadSeconds)
    : _promotion(promotion), _unitId(std::move(unitId)), _isTest(isTest), _loadSeconds(loadSeconds) {}

HouseInterstitial::~HouseInterstitial() = default;

void HouseInterstitial::Show() {
  // Neither event is raised on this path; without a world the ad stays Loaded and can be shown
  // later.
  if (!CanShowAd() || !engine::World::Current()) return;
  _state = State::Showing;
  // A weak pointer lets the ad be released while its view is still up; the callback then does
  // nothing.
  std::weak_ptr<HouseInterstitial> weak = weak_from_this();
  _view = HouseInterstitialView::Build(_promotion, _isTest, [weak] {
    if (auto ad = weak.lock()) ad->Closed();
  });
  OnAdFullScreenContentOpened.Raise();
}

void HouseInterstitial::Closed() {
  if (_state != State::Showing) return;
  // State and view are settled before the event, so a handler that calls Destroy finds no view
  // left to remove.
  _state = State::Spent;
  _view.Reset();
  OnAdFullScreenContentClosed.Raise();
}

void HouseInterstitial::Destroy() {
  if (_view && engine::World::Current()) engine::Destroy(_view.Get());
  _view.Reset();
  _state = State::Destroyed;
}

ResponseInfo HouseInterstitial::GetResponseInfo() const {
  ResponseInfo info;
  info.Description =
      fmt::format("house ad \"{}\" for unit {}{}", _promotion.Name, _unitId, _isTest ? " (test)" : "");
  info.AdapterInfo = "HouseAdsAdapter";
  info.AdapterResponses.push_back(fmt::format("HouseAdsAdapter filled in {:.2f} s", _loadSeconds));
  return info;
}

}  // namespace Korrin::Ads
