/*
 * Simulates an ad SDK whose answers a test controls. An interstitial load is recorded in Loads and
 * queued in _waiting; AnswerLoad takes the oldest one and calls its callback with an ad or an
 * error. Poll delivers the initialization answers first, then answers loads if AutoAnswer is set.
 * Banners differ: they report loaded inside LoadAd itself.
 */
#include "Services/Ads/ScriptedAdsSdk.h"

namespace Korrin::Ads {

void ScriptedAdsSdk::Interstitial::Show() {
  // CanShowAd needs Shows to be 0, so an ad opens once at most.
  if (!CanShowAd()) return;
  ++Shows;
  OnScreen = true;
  OnAdFullScreenContentOpened.Raise();
}

void ScriptedAdsSdk::Interstitial::Destroy() {
  Destroyed = true;
  OnScreen = false;
}

ResponseInfo ScriptedAdsSdk::Interstitial::GetResponseInfo() const {
  return {"scripted ad for " + UnitId, "ScriptedAdapter", {"ScriptedAdapter filled"}};
}

void ScriptedAdsSdk::Interstitial::Close() {
  if (!OnScreen) return;
  // Cleared before the event, so a handler that calls Close again does nothing.
  OnScreen = false;
  OnAdFullScreenContentClosed.Raise();
}

void ScriptedAdsSdk::Banner::LoadAd(const AdRequest&) {
  ++Loads;
  OnBannerAdLoaded.Raise();
}

void ScriptedAdsSdk::Initialize(std::function<void()> onComplete) {
  ++Initializations;
  if (InitializeAnswers) _answers.push_back(std::move(onComplete));
}

void ScriptedAdsSdk::LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                      LoadCallback done) {
  // Loads keeps a lasting copy for inspection, so the callback may be moved only into the queue
  // entry.
  Loads.push_back({unitId, request, done});
  _waiting.push_back({unitId, request, std::move(done)});
}

std::shared_ptr<IBannerView> ScriptedAdsSdk::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
  Banners.push_back(std::make_shared<Banner>(unitId));
  return Banners.back();
}

bool ScriptedAdsSdk::AnswerLoad(bool fill) {
  if (_waiting.empty()) return false;
  Load load = std::move(_waiting.front());
  // Removed before its callback runs, so a retry made there joins the back of the queue.
  _waiting.pop_front();
  if (fill) {
    Interstitials.push_back(std::make_shared<Interstitial>(load.UnitId));
    load.Done(Interstitials.back(), nullptr);
  } else {
    const AdError error{"scripted no fill"};
    load.Done(nullptr, &error);
  }
  return true;
}

void ScriptedAdsSdk::Poll() {
  std::vector<std::function<void()>> answers;
  answers.swap(_answers);
  for (auto& fn : answers) fn();
  if (!AutoAnswer) return;
  // Only the loads waiting now: a retry started by an answer waits for the next poll.
  for (size_t n = _waiting.size(); n > 0; --n) {
    bool fill = true;
    // With Outcomes holding one false and two loads waiting, the first fails and the second fills.
    if (!Outcomes.empty()) {
      fill = Outcomes.front();
      Outcomes.pop_front();
    }
    AnswerLoad(fill);
  }
}

ScriptedAdsSdk::Interstitial* ScriptedAdsSdk::OnScreen() const {
  for (const auto& ad : Interstitials) {
    if (ad->OnScreen) return ad.get();
  }
  return nullptr;
}

}  // namespace Korrin::Ads
