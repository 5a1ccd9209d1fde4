// Shared set-up for the services' tests: scripted SDKs lent for a test's life, a headless app
// with the curtain and both services, and a screen carrying the advertising hook.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "Scenes/Prefabs.h"
#include "Scenes/SceneRegistry.h"
#include "Scenes/ServicePrefabs.h"
#include "Services/Ads/AdsInstance.h"
#include "Services/Ads/ScriptedAdsSdk.h"
#include "Services/Analitycs/CloudServices.h"
#include "Services/Analitycs/ScriptedCloudSdk.h"
#include "Services/Consent/ScriptedConsentService.h"
#include "Services/RemoteConfig/RemoteConfigChecker.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/app/TestHost.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"

namespace svc {

using Korrin::Ads::EventsToShowAds;

/// Flags of the test screen's hook, read when the screen is built.
struct ScreenFlags {
  static inline bool Interstitial = true;
  static inline bool Banner = false;
  static inline std::string GameName;
};

/// A screen entered through the curtain, with the advertising hook; "Next" opens it again.
inline void BuildHookScreen() {
  engine::GameObject* go = engine::GameObject::Create("Controller");
  auto* scenes = go->AddComponent<Merrowind::SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  scenes->_nextScene = "SvcTest/Screen";
  scenes->_backScene = "SvcTest/Plain";
  if (!ScreenFlags::GameName.empty()) {
    auto* timer = go->AddComponent<Merrowind::TimeController>();
    timer->GameName = ScreenFlags::GameName;
    scenes->timer = timer;
  }
  Merrowind::ServicePrefabs::AdsHook(nullptr, ScreenFlags::Interstitial, ScreenFlags::Banner);
}

/// A screen without a hook.
inline void BuildPlainScreen() {
  auto* scenes = engine::GameObject::Create("Controller")->AddComponent<Merrowind::SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  scenes->_nextScene = "SvcTest/Screen";
}

PANDELBY_SCENE("SvcTest/Screen", BuildHookScreen);
PANDELBY_SCENE("SvcTest/Plain", BuildPlainScreen);

/// Lends scripted SDKs and settings for the fixture's life and runs a headless app.
class ServicesHost : public ::testing::Test {
protected:
  ServicesHost() {
    ScreenFlags::Interstitial = true;
    ScreenFlags::Banner = false;
    ScreenFlags::GameName.clear();
    Korrin::Ads::IAdsSdk::Lend(&ads);
    Korrin::Analytics::ICloudSdk::Lend(&cloud);
    Korrin::Consent::IConsentService::Lend(&consent);
    Korrin::RemoteConfig::ServicesSettings::SetOverride(&settings);
  }
  ~ServicesHost() override {
    host.reset();
    Korrin::Ads::IAdsSdk::Lend(nullptr);
    Korrin::Analytics::ICloudSdk::Lend(nullptr);
    Korrin::Consent::IConsentService::Lend(nullptr);
    Korrin::RemoteConfig::ServicesSettings::SetOverride(nullptr);
  }

  /// Starts the app on a plain screen with the curtain and both services, with this table.
  /// historialAds < 0 keeps the stored count; dataDir "" is a fresh temporary folder.
  void Boot(Korrin::Ads::ListEventsAds table, int historialAds = 20, const std::string& dataDir = "") {
    engine::TestHost::Options options;
    options.dataDir = dataDir;
    host = std::make_unique<engine::TestHost>(options);
    host->GetWorld().SceneLoaded.Add([this](const std::string&) { ++_loads; });
    if (historialAds >= 0) engine::PreferenceStore::Main().SetInt("HistorialAds", historialAds);
    host->Start([table] {
      auto* world = engine::World::Current();
      world->Instantiate(Merrowind::Prefabs::Curtain);
      world->Instantiate(Merrowind::ServicePrefabs::AdsService);
      world->Instantiate(Merrowind::ServicePrefabs::CloudServices);
      Korrin::Ads::AdsInstance::Instance->FrequencyData = Korrin::Ads::EventsTimesToShowAds::Authored(table);
      world->LoadSceneNow("SvcTest/Plain");
    });
    host->Step(2);
  }

  Korrin::Ads::AdsInstance& Ads() { return *Korrin::Ads::AdsInstance::Instance; }
  int Counter() const { return engine::PreferenceStore::Main().GetInt("FrecuencyCounterAds", -1); }
  std::string Scene() { return host->GetWorld().GetActiveScene().GetName(); }
  bool CurtainActive() {
    auto* c = Merrowind::FadeEffect::Instance;
    return c && c->GetGameObject()->IsActiveSelf();
  }
  /// Asks the scene's controller for the next scene and steps until it has loaded.
  void OpenNext() {
    const int loads = _loads;
    Merrowind::SceneManagerController::Instance->ChangeNext();
    host->StepUntil([&] { return _loads > loads; }, 5.0f);
  }
  /// Opens the hook screen n times, letting the curtain open (closing any ad) each time.
  void OpenScreens(int n) {
    for (int i = 0; i < n; ++i) {
      OpenNext();
      if (auto* ad = ads.OnScreen()) ad->Close();
      host->StepUntil([&] { return !CurtainActive(); }, 5.0f);
    }
  }

  Korrin::Ads::ScriptedAdsSdk ads;
  Korrin::Analytics::ScriptedCloudSdk cloud;
  Korrin::Consent::ScriptedConsentService consent;
  Korrin::RemoteConfig::ServicesSettings settings;
  std::unique_ptr<engine::TestHost> host;
  int _loads = 0;
};

}  // namespace svc
