// The headless app on the gate's sandbox (the parents' button in the menu's corner) with the
// localisation manager, a recording URL opener and a recording share sheet lent for the test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modules/Parental/ParentalControl.h"
#include "Modules/Parental/ParentalUI.h"
#include "Scenes/LocalizationPrefabs.h"
#include "Services/Localization/LocalizationManager.h"
#include "Services/UI/ISharer.h"
#include "Services/UI/RecordingSharer.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Text.h"

class ParentalHost : public ::testing::Test {
protected:
  static constexpr const char* GATE = "ParentalGate/Gate";

  ParentalHost() {
    engine::UrlOpener::SetMain(&opener);
    Korrin::UI::ISharer::SetMain(&sharer);
  }
  ~ParentalHost() override {
    engine::UrlOpener::SetMain(nullptr);
    Korrin::UI::ISharer::SetMain(nullptr);
  }

  void Open(const std::string& scene, const std::string& lang = "English") {
    engine::TestHost::Options options;
    options.lang = lang;
    host = std::make_unique<engine::TestHost>(options);
    host->Start([scene] {
      engine::Instantiate(Merrowind::LocalizationPrefabs::LocalizationManager);
      engine::World::Current()->LoadSceneNow(scene);
    });
    host->Step();
  }
  /// Opens the sandbox and taps the parents' button.
  void OpenGate() {
    Open("Sandbox/ParentalGate");
    ASSERT_TRUE(host->TapObject("Canvas/SafeArea/ParentsButton"));
    host->StepSeconds(0.6f);  // the panel's pop-in
    ASSERT_TRUE(host->IsActive(GATE));
  }
  Merrowind::ParentalControl* Control() {
    return host->Find(GATE)->GetComponent<Merrowind::ParentalControl>();
  }
  Merrowind::ParentalUI* Ui() { return host->Find(GATE)->GetComponent<Merrowind::ParentalUI>(); }
  std::string Words() {
    return host->Find(std::string(GATE) + "/Panel/Numbers")->GetComponent<engine::Text>()->text;
  }
  void Key(int digit) {
    ASSERT_TRUE(host->TapObject(std::string(GATE) + "/Panel/Keys/Key" + std::to_string(digit)));
    host->Step();
  }
  /// A digit that is not among the numbers asked.
  int WrongDigit() {
    const auto& v = Control()->RandomValues;
    for (int d = 1; d <= 9; ++d)
      if (std::find(v.begin(), v.end(), d) == v.end()) return d;
    return 0;
  }
  bool LogMentions(const std::string& text) const {
    for (const auto& line : host->LogLines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  engine::RecordingUrlOpener opener;
  Korrin::UI::RecordingSharer sharer;
  std::unique_ptr<engine::TestHost> host;
};
