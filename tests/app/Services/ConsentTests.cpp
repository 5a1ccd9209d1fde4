/*
 * Checks the consent question at two levels. ConsentFlow puts a scripted service behind the
 * controller and counts its updates, loads and shows; LocalConsent runs the local service with its
 * real panel, steered by overridden settings. In both, opening the consent screen updates the
 * consent status, loads a form and shows it only while consent is required. Closing the form loads
 * the next one, which is shown again if no answer was given. Settings and scripted answers must be
 * in place before the host starts or the screen opens.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Services/Consent/ConsentController.h"
#include "Services/Consent/ConsentInitializer.h"
#include "Services/Consent/ConsentRegion.h"
#include "Services/Consent/LocalConsentService.h"
#include "ServicesTestSupport.h"
#include "engine/platform/RecordingUrlOpener.h"

using namespace svc;
using Korrin::Consent::ConsentController;
using Korrin::Consent::ConsentStatus;
using Korrin::Consent::DebugGeography;

namespace {

// The smallest screen the checks need: a scene manager, which scene changes go through, and the
// consent prefab without a parent.
void BuildConsentScreen() {
  auto* scenes = engine::GameObject::Create("Controller")->AddComponent<Merrowind::SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  scenes->_nextScene = "SvcTest/Consent";
  Merrowind::ServicePrefabs::Consent(nullptr);
}

// Both fixtures load the screen by this string, so it must match the one used in the builder, in
// Enter and in Start.
PANDELBY_SCENE("SvcTest/Consent", BuildConsentScreen);

// Gives null when the current scene has no controller, so callers must be on the consent screen.
ConsentController* Controller() {
  auto found = engine::World::Current()->FindObjectsOfType<ConsentController>();
  return found.empty() ? nullptr : found.front();
}

// The scripted service behind a screen that carries the consent check.
class ConsentFlow : public ServicesHost {
protected:
  // Goes through the curtain, since its opening is what triggers the check. The wait needs both
  // the new scene and an open curtain, and three more frames let the update, load and show
  // callbacks run.
  void Enter() {
    Merrowind::SceneManagerController::Instance->ChangeScene("SvcTest/Consent", false);
    host->StepUntil([&] { return Scene() == "SvcTest/Consent" && !CurtainActive(); }, 5.0f);
    host->Step(3);
  }
};

}  // namespace

TEST_F(ConsentFlow, EachCurtainOpeningRunsOneCheckWithTheDebugSettings) {
  settings.TestDeviceIds = {"333422B3F7088CEC57E7E9C24342C760"};
  consent.StatusWhenAsked = ConsentStatus::NotRequired;
  Boot({});
  Enter();
  EXPECT_EQ(consent.Updates, 1);
  EXPECT_EQ(consent.LastParameters.DebugSettings.Geography, DebugGeography::EEA);
  EXPECT_EQ(consent.LastParameters.DebugSettings.TestDeviceHashedIds, settings.TestDeviceIds);
  // Entering the same screen again must start a new check, not reuse the first result.
  Enter();  // through the curtain again
  EXPECT_EQ(consent.Updates, 2);
}

TEST_F(ConsentFlow, OutsideTheRegionsThatNeedItNoFormIsShown) {
  consent.StatusWhenAsked = ConsentStatus::NotRequired;
  Boot({});
  Enter();
  // The form is loaded even when consent is not required, and that alone makes the controller
  // ready; only showing it depends on the status.
  EXPECT_EQ(consent.Loads, 1);
  EXPECT_EQ(consent.Shows, 0);
  EXPECT_TRUE(Controller()->IsConsentReady());
}

// Enter makes the first load and show. Closing without an answer makes the second of each. Closing
// with an answer makes a third load but no show, which gives three loads and two shows.
TEST_F(ConsentFlow, ADismissedFormComesBackWhileConsentIsRequired) {
  Boot({});
  Enter();
  ASSERT_TRUE(consent.FormOnScreen());
  consent.CloseForm(false);
  host->Step(3);
  EXPECT_EQ(consent.Shows, 2);
  EXPECT_TRUE(consent.FormOnScreen());
  EXPECT_TRUE(Controller()->IsConsentReady());
  consent.CloseForm(true);
  host->Step(3);
  EXPECT_EQ(consent.Shows, 2);  // answered: loaded again and kept ready, not shown
  EXPECT_EQ(consent.Loads, 3);
  Enter();
  EXPECT_EQ(consent.Shows, 2);
}

// Each opening gets one step further: the first stops at the update, so nothing is loaded, the
// second stops at the load, and the third shows the form. An error must therefore leave no state
// that blocks a later check.
TEST_F(ConsentFlow, ErrorsEndTheCheckAndTheNextOpeningTriesAgain) {
  consent.UpdateError = "offline";
  Boot({});
  Enter();
  EXPECT_TRUE(host->Logged("Consent information update failed: offline"));
  EXPECT_EQ(consent.Loads, 0);
  consent.UpdateError.clear();
  consent.LoadError = "no form";
  Enter();
  EXPECT_TRUE(host->Logged("Consent form failed to load: no form"));
  EXPECT_EQ(consent.Shows, 0);
  consent.LoadError.clear();
  Enter();
  EXPECT_EQ(consent.Shows, 1);
}

TEST_F(ConsentFlow, DebugForgetsTheAnswerAtEveryCheck) {
  settings.ConsentDebug = true;
  // A stored answer would normally keep the form away, so the show below can only come from the
  // reset.
  consent.Answered = true;
  Boot({});
  Enter();
  EXPECT_EQ(consent.Resets, 1);
  EXPECT_EQ(consent.Shows, 1);  // asked again although an answer was stored
}

TEST_F(ConsentFlow, AScreenReachedWithoutTheCurtainChecksAtOnce) {
  Boot({});
  // The true flag skips the curtain, so no opening event will come and the check has to start by
  // itself.
  Merrowind::SceneManagerController::Instance->ChangeScene("SvcTest/Consent", true);
  host->Step(3);
  EXPECT_EQ(consent.Updates, 1);
  EXPECT_EQ(consent.Shows, 1);
}

TEST_F(ConsentFlow, AnInitializerWithoutAControllerOnlyWarns) {
  Boot({});
  // The object carries the initializer alone, so its search for a controller comes back empty and
  // must end in a warning.
  host->GetWorld().Instantiate([](engine::Transform*) {
    auto* go = engine::GameObject::Create("Lonely");
    go->AddComponent<Korrin::Consent::ConsentInitializer>();
    return go;
  });
  host->Step(2);
  EXPECT_TRUE(host->Logged("ConsentInitializer has no ConsentController: no consent check"));
}

namespace {

// The local consent service and its panel, configured by the settings.
class LocalConsent : public ::testing::Test {
protected:
  // Replaces the system's link opener with one that records, so tapping the policy link opens no
  // browser.
  LocalConsent() { engine::UrlOpener::SetMain(&opener); }
  // The host goes first, while the settings and the opener it uses are still installed. Then both
  // global pointers are cleared, because they point into this fixture.
  ~LocalConsent() override {
    host.reset();
    Korrin::RemoteConfig::ServicesSettings::SetOverride(nullptr);
    engine::UrlOpener::SetMain(nullptr);
  }
  // Two starts with the same directory act as two launches on one device, so a stored answer
  // carries over. The settings are installed before the host so that start-up already sees them.
  void Start(const std::string& dataDir = "") {
    Korrin::RemoteConfig::ServicesSettings::SetOverride(&settings);
    engine::TestHost::Options o;
    o.dataDir = dataDir;
    host = std::make_unique<engine::TestHost>(o);
    host->Start([] {
      engine::World::Current()->Instantiate(Merrowind::Prefabs::Curtain);
      engine::World::Current()->LoadSceneNow("SvcTest/Consent");
    });
    host->Step(3);
  }
  bool FormShown() { return host->IsActive("ConsentForm/Panel"); }
  // Press and release each get a frame, and the extra frames leave time for a dismissed form to
  // come back.
  void PressEscape() {
    host->App().InjectKey("escape", true);
    host->Step();
    host->App().InjectKey("escape", false);
    host->Step(3);
  }
  Korrin::RemoteConfig::ServicesSettings settings;
  engine::RecordingUrlOpener opener;
  std::unique_ptr<engine::TestHost> host;
};

}  // namespace

TEST_F(LocalConsent, TheRegionAndTheRuleDecideWhetherTheFormIsShown) {
  using Rule = Korrin::RemoteConfig::ConsentRule;
  struct Case {
    Rule rule;
    std::string region;
    bool shown;
  };
  // Norway is outside the European Union but inside the European Economic Area, so "NO" must ask.
  // The last two cases show that Always and Never win over the region.
  for (const Case& c :
       {Case{Rule::ByRegion, "DE", true}, Case{Rule::ByRegion, "NO", true}, Case{Rule::ByRegion, "US", false},
        Case{Rule::Always, "US", true}, Case{Rule::Never, "FR", false}}) {
    settings.Consent = c.rule;
    settings.Region = c.region;
    Start();
    EXPECT_EQ(FormShown(), c.shown) << c.region;
    host.reset();
  }
}

TEST(ConsentRegion, AnUnknownRegionIsAskedAndDebugGeographyOverridesTheRegion) {
  using Korrin::Consent::LocalConsentService;
  using Rule = Korrin::RemoteConfig::ConsentRule;
  // Never beats the debug geography, which in turn beats the region. An empty region counts as
  // needing consent, so a failed lookup leads to asking.
  EXPECT_TRUE(LocalConsentService::IsRequired(Rule::ByRegion, "", DebugGeography::Disabled));
  EXPECT_TRUE(LocalConsentService::IsRequired(Rule::ByRegion, "US", DebugGeography::EEA));
  EXPECT_FALSE(LocalConsentService::IsRequired(Rule::ByRegion, "DE", DebugGeography::NotEEA));
  EXPECT_FALSE(LocalConsentService::IsRequired(Rule::Never, "DE", DebugGeography::EEA));
  using Korrin::Consent::ConsentRegion;
  // The country is the two-letter part after the language. Encoding and modifier suffixes are
  // dropped, a script part such as Hans is passed over, and the numeric area 419 is no country, so
  // it gives an empty result.
  const std::vector<std::pair<std::string, std::string>> locales = {{"de_AT.UTF-8", "AT"},
                                                                    {"pt-BR", "BR"},
                                                                    {"sr_RS@latin", "RS"},
                                                                    {"zh-Hans-CN", "CN"},
                                                                    {"C", ""},
                                                                    {"en", ""},
                                                                    {"", ""},
                                                                    {"es_419", ""}};
  for (const auto& [locale, country] : locales)
    EXPECT_EQ(ConsentRegion::CountryOfLocale(locale), country) << locale;
}

TEST_F(LocalConsent, TheAnswerPersistsAndTheBackKeyOnlyPostponesTheQuestion) {
  settings.Region = "ES";
  const std::string dir = ::testing::TempDir() + "svc-consent-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  Start(dir);
  ASSERT_TRUE(FormShown());
  PressEscape();
  EXPECT_TRUE(FormShown());  // shown again: consent is still required
  ASSERT_TRUE(host->TapObject("ConsentForm/Panel/PrivacyPolicy"));
  // Reading the policy is not an answer: the form stays up, so Decline can be tapped next.
  EXPECT_EQ(opener.GetOpened(), std::vector<std::string>{settings.PrivacyPolicyUrl});
  ASSERT_TRUE(host->TapObject("ConsentForm/Panel/Decline"));
  host->Step(3);
  EXPECT_FALSE(FormShown());
  // Declining is stored as 2 and counts as an answer, so the next launch with the same directory
  // does not ask.
  EXPECT_EQ(engine::PreferenceStore::Main().GetInt("ConsentAnswer"), 2);
  host.reset();
  Start(dir);  // the next launch
  EXPECT_FALSE(FormShown());
  host.reset();
  settings.ConsentDebug = true;  // the debug reset asks again
  Start(dir);
  EXPECT_TRUE(FormShown());
  host.reset();
  std::filesystem::remove_all(dir);
}

// The first launch shows no form, because a US device that is not listed is judged by its region.
// Listing its own hashed id makes the debug geography apply on the second launch.
TEST_F(LocalConsent, TheDebugGeographyAppliesOnlyToListedDevices) {
  using Korrin::Consent::LocalConsentService;
  settings.Region = "US";
  const std::string dir = ::testing::TempDir() + "svc-consent-dev-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  Start(dir);
  EXPECT_FALSE(FormShown());
  // Read while the host is running and kept as a copy, since the host is torn down before the id
  // is listed. It must have the format the settings accept for device ids.
  const std::string id = LocalConsentService::DeviceHashedId();
  EXPECT_TRUE(Korrin::RemoteConfig::ServicesSettings::IsDeviceId(id));
  host.reset();
  settings.TestDeviceIds = {id};
  Start(dir);
  EXPECT_TRUE(FormShown());  // pretends to be in the European Economic Area
  host.reset();
  std::filesystem::remove_all(dir);
}
