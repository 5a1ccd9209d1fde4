// Test doubles for the services behind the hooks, and a World fixture with the engine systems
// the shell's components need, for tests that do not need the screen.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Services/Ads/AdsInstance.h"
#include "Services/Analitycs/CloudServices.h"
#include "engine/anim/AnimatorManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenManager.h"

// Stands in for the advertising service by counting calls and keeping the reported events in
// order. It becomes the shared Instance in Awake, so adding the component is all a test has to do.
class FakeAds : public Korrin::Ads::AdsInstance {
public:
  int inits = 0;
  int hides = 0;
  std::vector<Korrin::Ads::EventsToShowAds> reports;
  void TryToInit() override { ++inits; }
  void HideBanner() override { ++hides; }
  void ShowAdsHere(Korrin::Ads::EventsToShowAds e, bool, bool) override { reports.push_back(e); }

protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // Cleared just when it still points here, so an older fake that is destroyed late does not
    // remove a newer one.
    if (Instance == this) Instance = nullptr;
  }
};

// Records each end of a game with its minutes, and takes and releases the shared Instance as
// FakeAds does.
class FakeCloud : public Korrin::Analytics::CloudServices {
public:
  std::vector<std::pair<std::string, float>> sent;
  void SendEndGame(const std::string& game, float minutes) override { sent.emplace_back(game, minutes); }

protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

/// A World with animators and tweens running, an in-memory preference store and a log capture.
class ShellWorld : public ::testing::Test {
protected:
  ShellWorld() {
    engine::PreferenceStore::SetMain(&prefs);
    engine::Log::SetEcho(false);
    engine::Log::BeginCapture();
    world.AddSystem(engine::Phase::PostUpdate, [] { engine::AnimatorManager::Main().Update(); });
    engine::TweenManager::Main().AttachTo(world);
  }
  ~ShellWorld() override {
    // This body runs before the members are destroyed, so the main store stops pointing to prefs
    // while prefs still exists.
    engine::Log::EndCapture();
    engine::Log::SetEcho(true);
    engine::PreferenceStore::SetMain(nullptr);
    engine::TweenManager::Main().Clear();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }
  // Adding a half rounds to the nearest frame, so 3 seconds give 180 frames even if the product
  // falls just below 180.
  void StepSeconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
  bool LoggedInOrder(const std::vector<std::string>& lines) const {
    // One cursor moves through the expected lines, so other lines may stand between them, and a
    // line expected twice must be logged twice.
    size_t next = 0;
    for (const auto& line : engine::Log::Captured()) {
      if (next < lines.size() && line.text == lines[next]) ++next;
    }
    return next == lines.size();
  }

  engine::PreferenceStore prefs;
  engine::World world;
};
