/*
 * Exercises how the game picks, stores and switches its language, and how labels, pictures and a
 * button follow it. A test puts its language files and any stored choice in place before it starts
 * the manager, because the expectations right after the start already depend on them. Labels and
 * pictures are then built in the current World, take their content from the dictionary in force
 * and are checked again after a switch. Results are read from the manager, from the components and
 * from the preference file reopened from disk. The last test needs no World and hands JSON
 * straight to the asset parsers.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "Services/Localization/ButtonChangeLanguage.h"
#include "Services/Localization/LanguagesAvailables.h"
#include "Services/Localization/LocalizationScriptable.h"
#include "Services/Localization/LocalizeImage.h"
#include "Services/Localization/LocalizeRichText.h"
#include "Services/Localization/LocalizeText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Korrin::Localization;
using engine::GameObject;

namespace {

// A label with a LocalizeText built the way a scene builds it: fields set before it wakes.
engine::Text* LocalizedLabel(LocalizationIds id, bool active = true) {
  engine::World* world = engine::World::Current();
  // idList can only be assigned once AddComponent has returned. Without the construction bracket
  // the localizer could wake on its default id before the requested one is in place.
  world->BeginConstruction();
  GameObject* go = GameObject::CreateWith<engine::RectTransform>("Label");
  auto* text = go->AddComponent<engine::Text>();
  go->AddComponent<LocalizeText>()->idList = id;
  // With active false the label leaves construction without having woken, which is the state
  // SetIdBeforeTheFirstActivationShowsTheNewId needs.
  go->SetActive(active);
  world->EndConstruction();
  return text;
}

// Uses the same construction bracket as LocalizedLabel, so the id is set before the localizer
// wakes. The returned Image has a null sprite when the dictionary holds no picture for the id, or
// when there is no manager.
engine::Image* LocalizedImage(LocalizationSpritesIds id) {
  engine::World* world = engine::World::Current();
  world->BeginConstruction();
  GameObject* go = GameObject::CreateWith<engine::RectTransform>("Picture");
  auto* image = go->AddComponent<engine::Image>();
  go->AddComponent<LocalizeImage>()->idList = id;
  world->EndConstruction();
  return image;
}

}  // namespace

// One launch: the device language and stored choice go in, the expected language and its place in
// the list come out. Places follow WriteStandardSet, so English is 0, Spanish 1 and German 2; -1
// means the current language is not in the list.
struct StartCase {
  const char* device;
  const char* stored;  // nullptr: nothing stored yet
  const char* current;
  int index;
};

// Adds the case parameter to the temporary-folder World. The fixture is built anew for each case,
// so a choice stored by one cannot leak into the next.
class LocalizationStart : public LocalizationWorld, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LocalizationStart, PicksTheStoredThenTheDeviceThenTheFirstLanguageWithoutStoringIt) {
  const StartCase& c = GetParam();
  WriteStandardSet();
  engine::SystemLanguage::SetOverride(c.device);
  // Has to come before StartManager: the language is settled during the start, and the
  // expectations below run without a World step in between.
  if (c.stored) prefs.SetString(LocalizationManager::LANGUAGE_PLAYERPREF, c.stored);
  LocalizationManager* manager = StartManager();
  EXPECT_EQ(LocalizationManager::Instance, manager);
  EXPECT_EQ(manager->CurrentLanguage, c.current);
  EXPECT_EQ(manager->GetCurrentIndex(), c.index);
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), c.current);
  // A language taken from the device or the list must stay a guess, so that a later change of
  // device language still counts. HasKey looks at the store in memory and StoredLanguage at the
  // file, so a write to either one is caught.
  if (!c.stored) {
    EXPECT_FALSE(prefs.HasKey(LocalizationManager::LANGUAGE_PLAYERPREF));
    EXPECT_EQ(StoredLanguage(), "<absent>");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationStart,
    ::testing::Values(StartCase{"Spanish", nullptr, "Spanish", 1},       // the device's language is offered
                      StartCase{"Japanese", nullptr, "English", 0},      // it is not: the first one
                      StartCase{"Spanish", "English", "English", 0},     // a stored choice wins
                      StartCase{"English", "Klingon", "Klingon", -1}));  // a choice no longer offered stays

TEST_F(LocalizationWorld, TheDictionaryOfTheCurrentLanguageAnswersAndUnknownIdsSayNotFound) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("Spanish");
  LocalizationManager* manager = StartManager();
  EXPECT_EQ(manager->FindTextForId("Yes"), "Yes:Spanish");
  EXPECT_EQ(manager->FindTextForId("Nope"), "Not found translation");
  // The three texts Yes, No and Welcome. The picture id FlagImage is not counted among them.
  EXPECT_EQ(manager->CurrentDictionary().size(), 3u);
  ASSERT_NE(manager->FindImageForId("FlagImage"), nullptr);
  engine::Log::BeginCapture();
  // A missing picture is reported by null plus a log line, whereas a missing text returns the
  // message itself as the text to show.
  EXPECT_EQ(manager->FindImageForId("Nope"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Not found translation"));
}

// Starting on Spanish at 1, the two presses go to 2 and then wrap to 0. StoredLanguage reopens the
// file after each press, so a choice kept in memory until shutdown would fail here.
TEST_F(LocalizationWorld, TheButtonCyclesWrapsAndStoresEachChoiceAtOnce) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("Spanish");
  LocalizationManager* manager = StartManager();
  int raised = 0;
  manager->OnUpdateLanguage.Add([&] { ++raised; });
  engine::Text* label = LocalizedLabel(LocalizationIds::Yes);
  ASSERT_EQ(label->text, "Yes:Spanish");

  manager->ChangeToNextLanguage();  // to German, which has no dictionary
  EXPECT_EQ(manager->CurrentLanguage, "German");
  EXPECT_EQ(manager->GetCurrentIndex(), 2);
  EXPECT_EQ(StoredLanguage(), "German");
  EXPECT_TRUE(engine::Log::Contains("localization fail"));
  EXPECT_EQ(label->text, "Yes:Spanish");  // the last dictionary stays in force

  manager->ChangeToNextLanguage();  // past the last: back to the first
  EXPECT_EQ(manager->CurrentLanguage, "English");
  EXPECT_EQ(manager->GetCurrentIndex(), 0);
  EXPECT_EQ(StoredLanguage(), "English");
  EXPECT_EQ(label->text, "Yes:English");
  // Two presses, two notices: listeners are told even about German, whose dictionary could not be
  // loaded.
  EXPECT_EQ(raised, 2);
}

TEST_F(LocalizationWorld, ARelaunchComesBackInTheChosenLanguage) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("English");
  StartManager()->ChangeToNextLanguage();
  // The device language is still English after the relaunch, so Spanish can only have come from
  // the preference file.
  Relaunch();
  LocalizationManager* manager = StartManager();
  EXPECT_EQ(manager->CurrentLanguage, "Spanish");
  EXPECT_EQ(manager->GetCurrentIndex(), 1);
  EXPECT_EQ(LocalizedLabel(LocalizationIds::No)->text, "No:Spanish");
}

TEST_F(LocalizationWorld, AChoiceNoLongerOfferedGoesToTheFirstLanguageOnTheNextPress) {
  WriteStandardSet();
  prefs.SetString(LocalizationManager::LANGUAGE_PLAYERPREF, "Klingon");
  LocalizationManager* manager = StartManager();
  EXPECT_TRUE(engine::Log::Contains("localization fail"));
  EXPECT_EQ(manager->FindTextForId("Yes"), "Not found translation");  // no dictionary was ever loaded
  // The unknown choice has index -1, so one step forward lands on 0, English, and a usable
  // dictionary becomes available again.
  manager->ChangeToNextLanguage();
  EXPECT_EQ(manager->CurrentLanguage, "English");
  EXPECT_EQ(manager->GetCurrentIndex(), 0);
}

// Accept is a valid id in the code, but WriteStandardSet writes only Yes, No and Welcome. The
// label must show the fallback text, which makes the gap visible, and not stay blank.
TEST_F(LocalizationWorld, ALabelWhoseIdIsMissingShowsNotFound) {
  WriteStandardSet();
  StartManager();
  EXPECT_EQ(LocalizedLabel(LocalizationIds::Accept)->text, "Not found translation");
}

TEST_F(LocalizationWorld, AHiddenLabelIsLeftAloneAndShowsTheNewLanguageWhenShown) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("English");
  LocalizationManager* manager = StartManager();
  engine::Text* shown = LocalizedLabel(LocalizationIds::Yes);
  engine::Text* hidden = LocalizedLabel(LocalizationIds::No);
  // Hidden after it has already taken its English text, so the label has something outdated to
  // correct later.
  hidden->GetGameObject()->SetActive(false);
  manager->ChangeToNextLanguage();
  EXPECT_EQ(shown->text, "Yes:Spanish");
  EXPECT_EQ(hidden->text, "No:English");
  // Activation alone must repeat the lookup; there is no World step before the check.
  hidden->GetGameObject()->SetActive(true);
  EXPECT_EQ(hidden->text, "No:Spanish");
}

// Changing by name differs from the button in two ways: it leaves the index where it was and does
// not raise OnUpdateLanguage.
TEST_F(LocalizationWorld, ChangeLanguageByNameSkipsUnknownNamesAndKeepsTheIndex) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("English");
  LocalizationManager* manager = StartManager();
  int raised = 0;
  manager->OnUpdateLanguage.Add([&] { ++raised; });
  engine::Text* label = LocalizedLabel(LocalizationIds::Yes);

  // An unknown name must change nothing: not the current language, not the file, not the label.
  manager->ChangeLanguage("Klingon");
  EXPECT_EQ(manager->CurrentLanguage, "English");
  EXPECT_EQ(StoredLanguage(), "<absent>");
  EXPECT_EQ(label->text, "Yes:English");

  manager->ChangeLanguage("Spanish");
  EXPECT_EQ(manager->CurrentLanguage, "Spanish");
  EXPECT_EQ(StoredLanguage(), "Spanish");
  EXPECT_EQ(label->text, "Yes:Spanish");
  // The index still says 0, English's place, while the current language is Spanish. After
  // ChangeLanguage the two can disagree, so code that needs the language should read
  // CurrentLanguage.
  EXPECT_EQ(manager->GetCurrentIndex(), 0);
  // The label above did change, so its refresh does not depend on this event being raised.
  EXPECT_EQ(raised, 0);
}

TEST_F(LocalizationWorld, SetIdBeforeTheFirstActivationShowsTheNewId) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("English");
  StartManager();
  engine::Text* label = LocalizedLabel(LocalizationIds::Yes, false);
  auto* localizer = label->GetGameObject()->GetComponent<LocalizeText>();
  // The localizer has not woken yet. Its first activation must use Welcome and not fall back to
  // the Yes it was built with.
  localizer->SetId(LocalizationIds::Welcome);
  label->GetGameObject()->SetActive(true);
  EXPECT_EQ(localizer->GetId(), "Welcome");
  EXPECT_EQ(label->text, "Welcome:English");
}

TEST_F(LocalizationWorld, ImagesFollowTheLanguage) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("English");
  LocalizationManager* manager = StartManager();
  engine::Image* flag = LocalizedImage(LocalizationSpritesIds::FlagImage);
  engine::Image* title = LocalizedImage(LocalizationSpritesIds::TitleImage);
  ASSERT_NE(flag->sprite, nullptr);
  EXPECT_EQ(title->sprite, nullptr);  // not in the dictionary
  // Kept for a comparison by pointer. The fixture paints the pictures of both languages in the
  // same colour, so their pixels could not tell them apart.
  const auto english = flag->sprite;
  manager->ChangeToNextLanguage();
  ASSERT_NE(flag->sprite, nullptr);
  EXPECT_NE(flag->sprite, english);
  EXPECT_EQ(flag->sprite, manager->FindImageForId("FlagImage"));
}

TEST_F(LocalizationWorld, ARichLabelGetsItsTextWithTagsOn) {
  WriteLanguages({"English"});
  // This dictionary has no labelName and no LocalizationsSprites, and its text still has to load.
  WriteJson("Localization/Dictionaries/English",
            {{"Localizations", {{{"id", "Terms_See"}, {"value", "See <link=\"p\">our terms</link>"}}}}});
  StartManager();
  engine::World::Current()->BeginConstruction();
  GameObject* go = GameObject::CreateWith<engine::RectTransform>("Rich");
  auto* text = go->AddComponent<engine::Text>();
  // Switched off on purpose, so that the true expected below can only come from LocalizeRichText.
  text->supportRichText = false;
  go->AddComponent<LocalizeRichText>()->idList = LocalizationIds::Terms_See;
  engine::World::Current()->EndConstruction();
  EXPECT_EQ(text->text, "See <link=\"p\">our terms</link>");
  EXPECT_TRUE(text->supportRichText);
}

TEST_F(LocalizationWorld, TheLanguageButtonStepsOnlyWhileEnabled) {
  WriteStandardSet();
  engine::SystemLanguage::SetOverride("English");
  LocalizationManager* manager = StartManager();
  GameObject* go = GameObject::CreateWith<engine::RectTransform>("LanguageButton");
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  auto* changer = go->AddComponent<ButtonChangeLanguage>();
  button->Press();
  EXPECT_EQ(manager->CurrentLanguage, "Spanish");
  // Disabling has to cut the link to the button's press, and enabling has to restore it exactly
  // once. If two links were left, the last press would step twice, from Spanish past German to
  // English.
  changer->SetEnabled(false);
  button->Press();
  EXPECT_EQ(manager->CurrentLanguage, "Spanish");
  changer->SetEnabled(true);
  button->Press();
  EXPECT_EQ(manager->CurrentLanguage, "German");
}

TEST_F(LocalizationWorld, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
  WriteStandardSet();
  LocalizationManager* first = StartManager();
  LocalizationManager* second = StartManager();
  // The Ref turns false once the object is destroyed, so it can be tested after the step. The raw
  // pointer second must not be used from then on.
  engine::Ref<GameObject> secondObject = second->GetGameObject();
  world->Step(1.0f / 60.0f);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(LocalizationManager::Instance, first);
  // Being in the persistent scene is what carries the manager across scene loads; the test checks
  // that place and loads no scene.
  EXPECT_EQ(first->GetGameObject()->GetScene(), &world->GetPersistentScene());
}

TEST_F(LocalizationWorld, WithoutAManagerTheFirstOfferedLanguageAnswersAndLabelsStayEmpty) {
  // Spanish is listed first so that the first offered language can be told from the built-in
  // English fallback.
  WriteLanguages({"Spanish", "English"});
  EXPECT_EQ(LocalizationManager::Instance, nullptr);
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "Spanish");
  engine::Text* label = LocalizedLabel(LocalizationIds::Yes);
  // Switching the label off and on runs the lookup again. Without a manager the old text must be
  // cleared, not left standing.
  label->text = "stale";
  label->GetGameObject()->SetActive(false);
  label->GetGameObject()->SetActive(true);
  EXPECT_EQ(label->text, "");
  engine::Image* image = LocalizedImage(LocalizationSpritesIds::FlagImage);
  EXPECT_EQ(image->sprite, nullptr);
}

// Nothing is written to the folder, so there is no first name to fall back on and the fixed
// default answers.
TEST_F(LocalizationWorld, WithoutAManagerOrALanguageListEnglishAnswers) {
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "English");
}

TEST_F(LocalizationWorld, AManagerWithoutALanguageListStillStartsAndTheButtonDoesNothing) {
  // The device language counts only if a list offers it. With no list, Spanish is passed over and
  // English is used with index -1, which a press of the button leaves as it is.
  engine::SystemLanguage::SetOverride("Spanish");
  LocalizationManager* manager = StartManager();
  EXPECT_EQ(manager->languagesList, nullptr);
  EXPECT_EQ(manager->CurrentLanguage, "English");
  EXPECT_EQ(manager->GetCurrentIndex(), -1);
  manager->ChangeToNextLanguage();
  EXPECT_EQ(manager->CurrentLanguage, "English");
}

// A bad entry makes the parser refuse the whole asset with null, not keep the good part: a number
// among the names, a missing Languages key and a text without a value are tried. The accepted
// sample shows that LocalizationsSprites may be left out.
TEST(LocalizationData, MalformedAssetsAreRefused) {
  EXPECT_EQ(LanguagesAvailables::FromJson(nlohmann::json::parse(R"({"Languages": ["English", 3]})")),
            nullptr);
  EXPECT_EQ(LanguagesAvailables::FromJson(nlohmann::json::parse(R"({"Names": []})")), nullptr);
  EXPECT_EQ(LocalizationScriptable::FromJson(nlohmann::json::parse(R"({"Localizations": [{"id": "Yes"}]})")),
            nullptr);
  auto ok = LocalizationScriptable::FromJson(
      nlohmann::json::parse(R"({"labelName": "x", "Localizations": [{"id": "Yes", "value": "Sí"}]})"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Localizations.size(), 1u);
  EXPECT_TRUE(ok->LocalizationsSprites.empty());
}
