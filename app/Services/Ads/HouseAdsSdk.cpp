/*
 * Plays the part of an ad network with a queue of delayed callbacks. Initialize and the loads add
 * entries to _pending; Poll counts them down and runs those that are due. Whether a load fills is
 * decided by Fill when its wait ends, not when it is requested. Banners queue their loads here
 * too, so both kinds of ad share one failure rate and one rotation of promotions.
 */
#include "Services/Ads/HouseAdsSdk.h"

#include <fmt/format.h>

#include "Services/Ads/AdsInstance.h"
#include "Services/Ads/HouseBanner.h"
#include "Services/Ads/HouseInterstitial.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Korrin::Ads {

HouseAdsSdk::HouseAdsSdk(const RemoteConfig::ServicesSettings& settings)
    : _failRate(settings.AdLoadFailRate), _loadSeconds(settings.AdLoadSeconds) {}

HouseAdsSdk::~HouseAdsSdk() = default;

void HouseAdsSdk::SetRequestConfiguration(const RequestConfiguration& configuration) {
  _configuration = configuration;
}

void HouseAdsSdk::Initialize(std::function<void()> onComplete) {
  // Even with no delay the entry waits for the next Poll, so onComplete never runs inside
  // Initialize itself.
  _pending.push_back({0.0f, [done = std::move(onComplete)](HouseAdsSdk&) {
                        if (done) done();
                      }});
}

bool HouseAdsSdk::IsTestUnit(const std::string& unitId) const {
  return unitId == AdsInstance::TEST_INTERSTITIAL_ID || unitId == AdsInstance::TEST_BANNER_ID;
}

bool HouseAdsSdk::Fill(const std::string& unitId, std::string& why) {
  if (unitId.empty()) {
    why = "no unit id was given";
    return false;
  }
  // A rate of 0 skips the random draw altogether. At 0.25 a draw of 0.1 fails the load and 0.6
  // fills it.
  if (_failRate > 0.0f && engine::Random::Value() < _failRate) {
    why = fmt::format("no fill (the house network fails {:.0f}% of loads)", _failRate * 100.0f);
    return false;
  }
  return true;
}

const HousePromotion& HouseAdsSdk::NextPromotion() {
  const auto& all = HousePromotions();
  // The counter only grows and the remainder wraps it: with four promotions, the fifth call has
  // index 4 and serves the first one again.
  const HousePromotion& p = all[_nextPromotion % all.size()];
  ++_nextPromotion;
  return p;
}

void HouseAdsSdk::LoadInterstitial(const std::string& unitId, const AdRequest&, LoadCallback done) {
  AfterLoadTime([unitId, done = std::move(done)](HouseAdsSdk& sdk) {
    std::string why;
    if (!sdk.Fill(unitId, why)) {
      // The error lives on this stack frame, so the receiver must copy what it needs before
      // returning.
      const AdError error{why};
      done(nullptr, &error);
      return;
    }
    done(std::make_shared<HouseInterstitial>(sdk.NextPromotion(), unitId, sdk.IsTestUnit(unitId),
                                             sdk._loadSeconds),
         nullptr);
  });
}

std::shared_ptr<IBannerView> HouseAdsSdk::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
  return std::make_shared<HouseBanner>(*this, unitId, IsTestUnit(unitId));
}

void HouseAdsSdk::AfterLoadTime(std::function<void(HouseAdsSdk&)> fn) {
  _pending.push_back({_loadSeconds, std::move(fn)});
}

void HouseAdsSdk::Poll() {
  const float dt = engine::Time::UnscaledDeltaTime();
  // Due callbacks are moved out before any of them runs. A callback may add to _pending, and doing
  // that during the loop above could invalidate its iterator.
  std::vector<std::function<void(HouseAdsSdk&)>> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    it->remaining -= dt;
    if (it->remaining <= 0.0f) {
      due.push_back(std::move(it->fn));
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  // Answers may start new loads (retries); those wait their own time.
  for (auto& fn : due) fn(*this);
}

}  // namespace Korrin::Ads
