/*
 * Plays the letters and numbers scenes through the app's own start-up and checks what a child sees
 * and hears. A dropped answer is judged by the manager; a right one moves the stage, lights a
 * star, cracks the egg and picks the next value at once, while buttons, box and icons follow after
 * a delay. Many tests step time between those two moments. Results are read from scene objects,
 * log lines and the count of played clips, and AnswerRight waits until answers are accepted again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Games/Learning/Core/Scripts/Pickup/PickAnswerManager.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/AnswerTextHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Egg.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Icon.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/IconDisplayHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Star.h"
#include "Games/Learning/Core/Scripts/GameSetup.h"
#include "Games/Learning/Letras/Scripts/LearningLetrasManager.h"
#include "LearningTestHost.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Merrowind::Learning;
using namespace LearningTest;
using namespace engine;

namespace {

Egg* TheEgg(TestHost& host) { return host.Find("Canvas/EggSpot/Egg")->GetComponent<Egg>(); }
EggHandler* TheEggs(TestHost& host) { return host.Find("Canvas/EggSpot")->GetComponent<EggHandler>(); }
Star* StarAt(TestHost& host, int i) {
  return host.Find("Canvas/SafeArea/Stars/Star" + std::to_string(i))->GetComponent<Star>();
}
// Counts over the first count stars, so callers pass the number of stages in the game.
int LitStars(TestHost& host, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += StarAt(host, i)->IsOn() ? 1 : 0;
  return n;
}

}  // namespace

TEST(LearningLetters, ARightDropLightsAStarCracksTheEggAndTheNextStageShowsLater) {
  Letters game("Letras");
  const std::string first = game.Current();
  EXPECT_TRUE(game.host.Logged("Change the string: " + first));
  // The Game constructor has already stepped 1.5 s, so the first value has had time to be spoken.
  EXPECT_EQ(Plays(first), 1) << "the first value is spoken 0.75 s after the start";
  const auto oldLabels = game.Labels();

  // Clears the start-up lines so that the next log check can only match what this answer wrote.
  game.host.ClearLog();
  game.AnswerRight();
  EXPECT_TRUE(game.host.Logged("Is the correct"));
  EXPECT_EQ(Plays("Right"), 1);
  EXPECT_EQ(game.Stage(), 1);
  EXPECT_TRUE(StarAt(game.host, 0)->IsOn());
  EXPECT_EQ(TheEgg(game.host)->GetStage(), 1);
  const std::string next = game.Current();
  // The next value is chosen at once, but the old stage stays on screen for a second.
  EXPECT_EQ(game.Labels(), oldLabels);
  auto* boxLabel = game.host.Find(BOX + "/Label")->GetComponent<engine::Text>();
  // Times after the drop: at 1.1 s the buttons are off and the box still holds the old value, at
  // 1.5 s the box has the new one, at 1.9 s the buttons are on with new labels. The speech check
  // follows at 2.65 s.
  game.host.StepSeconds(1.1f);
  EXPECT_FALSE(game.Button(0)->btn->interactable);
  EXPECT_EQ(boxLabel->text, first) << "the box changes only once it is out of sight";
  game.host.StepSeconds(0.4f);
  EXPECT_EQ(boxLabel->text, next);
  game.host.StepSeconds(0.4f);
  EXPECT_TRUE(game.Button(0)->btn->interactable);
  EXPECT_EQ(game.Labels(), game.M()->randomValues);
  EXPECT_NE(game.ButtonWith(next), -1);
  // A baseline is needed because the count covers all clips played so far, and dragging a button
  // speaks its value too.
  const int spokenBefore = Plays(next);
  game.host.StepSeconds(0.75f);
  EXPECT_EQ(Plays(next), spokenBefore + 1) << "the new value is spoken 0.7 s after it is shown";
}

TEST(LearningLetters, AWrongDropOnlySoundsWrong) {
  Letters game("Letras");
  const std::string value = game.Current();
  // Finds the first button that does not hold the answer. Labels are distinct, so if button 0 is
  // the right one, button 1 is taken.
  int wrong = 0;
  while (wrong < 4 && game.Button(wrong)->TextValue() == value) ++wrong;
  game.DragToBox(wrong);
  EXPECT_TRUE(game.host.Logged("Is the INCORRECT"));
  EXPECT_EQ(Plays("Wrong"), 1);
  EXPECT_EQ(Plays("Right"), 0);
  EXPECT_EQ(game.Stage(), 0);
  EXPECT_EQ(game.Current(), value);
  // A wrong drop leaves the same stage open, so the child can try again at once.
  EXPECT_TRUE(game.M()->AcceptsAnswers());
  EXPECT_EQ(LitStars(game.host, 5), 0);
}

TEST(LearningLetters, DraggingSpeaksTheValueAndACopyLetGoElsewhereIsRemovedSilently) {
  Letters game("Letras");
  const std::string label = game.Button(2)->TextValue();
  const int before = Plays(label);
  auto from = game.host.ScreenPointOf(ButtonPath(2));
  // Moves straight along y from the button to 60, keeping x, so the copy is let go away from the
  // box.
  game.host.Drag(*from, {from->x, 60.0f}, 0.3f);
  EXPECT_TRUE(game.host.Logged("Selected button: " + label));
  EXPECT_EQ(Plays(label), before + 1);
  EXPECT_FALSE(game.host.Logged("Is the correct"));
  EXPECT_FALSE(game.host.Logged("Is the INCORRECT"));
  EXPECT_FALSE(PickAnswerManager::Instance->hasOne);
  // hasOne is already false when the drag ends; the copy itself is looked for one frame later.
  game.host.Step();
  EXPECT_EQ(game.host.Find("Canvas/Pickups/AnswerDraggable"), nullptr);
}

TEST(LearningLetters, AnswersAreIgnoredUntilTheNextStageIsShown) {
  Letters game("Letras");
  game.AnswerRight();
  ASSERT_EQ(game.Stage(), 1);
  const std::string next = game.Current();
  // Within the second the old buttons are still there: a drop of the next value, or any button,
  // must not count.
  game.host.StepSeconds(0.2f);
  // Calls the box directly, since the buttons still show the old labels and perhaps none of them
  // holds the next value. The drag after it covers the same wait through real input.
  game.host.Find(BOX)->GetComponent<AnswerTextHandler>()->DropMeAnAnswer(next);
  game.DragToBox(0);
  EXPECT_EQ(game.Stage(), 1);
  EXPECT_EQ(Plays("Right"), 1);
  EXPECT_EQ(Plays("Wrong"), 0);
  // Still one line from the first answer: the early drop was neither counted right nor wrong, only
  // reported as ignored.
  EXPECT_EQ(game.host.LogCount("Is the correct"), 1);
  EXPECT_TRUE(game.host.Logged("Answer ignored until the next stage is shown: " + next));
  // Once shown, the same answer counts.
  game.AnswerRight();
  EXPECT_EQ(game.Stage(), 2);
}

TEST(LearningLetters, AWonGameCelebratesAndClosingStartsTheNextEgg) {
  Letters game("Letras");
  auto* eggs = TheEggs(game.host);
  const int firstEgg = eggs->IndexEgg();
  for (int i = 0; i < 4; ++i) game.AnswerRight();
  EXPECT_EQ(LitStars(game.host, 5), 4);
  game.AnswerRight();
  EXPECT_TRUE(game.host.Logged("-------------Complete all Stages--------------"));
  // The fifth answer wraps the stage to 0 at once, yet all five stars stay lit until the
  // celebration is closed.
  EXPECT_EQ(game.Stage(), 0);
  EXPECT_EQ(LitStars(game.host, 5), 5);
  // The hatched egg is on screen; the next egg waits behind the celebration.
  EXPECT_EQ(TheEgg(game.host)->GetStage(), 0);
  // Eggs go round in a cycle of five, so after index 4 comes 0.
  EXPECT_EQ(eggs->IndexEgg(), (firstEgg + 1) % 5);
  // Brackets the moment the card appears: still hidden 1.6 s after the last drop, shown by 1.8 s.
  game.host.StepSeconds(1.6f);
  EXPECT_FALSE(game.host.IsActive(CARD));
  game.host.StepSeconds(0.2f);
  EXPECT_TRUE(game.host.IsActive(CARD));
  EXPECT_FALSE(game.M()->AcceptsAnswers());
  // Compared as a difference, because the same line may have been logged earlier in the game.
  const int adReportsBefore = game.host.LogCount("--------Cannot show Ads now------------");
  // The next game's first value is already chosen behind the card, but it is spoken only after
  // closing.
  const std::string firstOfNextGame = game.Current();
  const int spoken = Plays(firstOfNextGame);
  game.CloseCelebration();
  EXPECT_EQ(game.host.LogCount("--------Cannot show Ads now------------"), adReportsBefore + 1);
  EXPECT_EQ(LitStars(game.host, 5), 0);
  EXPECT_TRUE(game.M()->AcceptsAnswers());
  game.host.StepSeconds(0.75f);
  EXPECT_EQ(Plays(firstOfNextGame), spoken + 1);
  game.AnswerRight();
  EXPECT_EQ(game.Stage(), 1);
}

TEST(LearningLetters, TheTutorialShowsOnTheFirstThreeVisitsOnly) {
  const std::string dir = (std::filesystem::temp_directory_path() / "pandelby-learning-tutorial").string();
  // Cleared before the visits as well as after them, since a run stopped by a failed ASSERT leaves
  // its directory behind and the stored visit count with it.
  std::filesystem::remove_all(dir);
  for (int visit = 1; visit <= 4; ++visit) {
    // Each visit is a fresh app on the same data directory, so only the stored count links them.
    // It goes 1, 2, 3 and then stays at 3.
    Letters game("Letras", "English", dir);
    EXPECT_EQ(game.host.LogCount("DisplayTutorial"), visit <= 3 ? 1 : 0) << "visit " << visit;
    EXPECT_EQ(PreferenceStore::Main().GetInt(LearningPrefabs::LETRAS_FIRST_TIME), std::min(visit, 3));
    auto* tutorial = game.M()->_tutorial.Get();
    if (visit <= 3) {
      // The hand starts on the button that holds the answer.
      ASSERT_NE(tutorial->initPoint.Get(), nullptr);
      EXPECT_EQ(tutorial->initPoint.Get(), game.Button(game.ButtonWith(game.Current()))->GetTransform());
      EXPECT_TRUE(game.host.IsActive("Canvas/Tutorial"));
    } else {
      EXPECT_FALSE(game.host.IsActive("Canvas/Tutorial"));
    }
    // A later stage of the same visit does not bring it back.
    game.host.StepUntil([&] { return !game.host.IsActive("Canvas/Tutorial"); }, 12.0f);
    game.AnswerRight();
    game.host.StepSeconds(2.0f);
    EXPECT_FALSE(game.host.IsActive("Canvas/Tutorial"));
  }
  std::filesystem::remove_all(dir);
}

// One row per language: its code, the number of letters and whether the extra Spanish letter
// belongs to it. Spanish has 26 + 1 = 27.
struct AlphabetCase {
  const char* language;
  size_t letters;
  bool hasEnye;
};

class LearningAlphabet : public ::testing::TestWithParam<AlphabetCase> {};

TEST_P(LearningAlphabet, FollowsTheLanguageWithWholeCodePoints) {
  const AlphabetCase c = GetParam();
  Letters game("Letras", c.language);
  const auto& values = game.M()->learnObject->allValues;
  EXPECT_EQ(values.size(), c.letters);
  const std::set<std::string> distinct(values.begin(), values.end());
  // As many distinct values as entries means that no letter is listed twice.
  EXPECT_EQ(distinct.size(), c.letters);
  EXPECT_EQ(distinct.count("\xC3\x91"), c.hasEnye ? 1u : 0u);
  // Counts code points, not bytes: a letter of two bytes is still one.
  for (const auto& v : values) EXPECT_EQ(LearningLetrasManager::SplitCodePoints(v).size(), 1u) << v;
}

INSTANTIATE_TEST_SUITE_P(Languages, LearningAlphabet,
                         ::testing::Values(AlphabetCase{"English", 26, false}, AlphabetCase{"Spanish", 27, true},
                                           AlphabetCase{"French", 26, false}));

TEST(LearningLetters, TheEnyeIsPlayedSpokenAndMatchedInSpanish) {
  Letters game("Letras", "Spanish");
  const std::string enye = "\xC3\x91";
  // A pass brings each letter once, so the wanted one turns up within 26 answers after the first
  // letter; 27 bounds the loop. Whenever the stage wraps to 0 the celebration covers the game and
  // must be closed before the next answer.
  for (int i = 0; i < 27 && game.Current() != enye; ++i) {
    game.AnswerRight();
    if (game.Stage() == 0) game.CloseCelebration();
  }
  ASSERT_EQ(game.Current(), enye);
  ASSERT_TRUE(game.host.StepUntil([&] { return game.M()->AcceptsAnswers(); }, 6.0f));
  // The new value is spoken 0.7 s after it is shown, so 0.8 s is enough to hear it.
  game.host.StepSeconds(0.8f);
  EXPECT_TRUE(game.host.Logged("SoundLocalization/NumerosLetras/Spanish/" + enye));
  EXPECT_TRUE(game.host.Logged("Change the string: " + enye));
  EXPECT_GE(Plays(enye), 1);
  EXPECT_EQ(game.host.Find(BOX + "/Label")->GetComponent<engine::Text>()->text, enye);
  const int stage = game.Stage();
  game.AnswerRight();
  // The letter may come at any stage; from stage 4 a right answer leads back to 0.
  EXPECT_EQ(game.Stage(), (stage + 1) % 5);
}

TEST(LearningLetters, APassTeachesEveryLetterOnceAndLoadsEachClipByItsPath) {
  Letters game("Letras");
  std::set<std::string> taught{game.Current()};
  // The first letter is already in the set, so 25 answers complete the 26. insert reports false
  // for a value seen before, which names the repeated letter.
  for (int i = 0; i < 25; ++i) {
    game.AnswerRight();
    if (game.Stage() == 0) game.CloseCelebration();
    EXPECT_TRUE(taught.insert(game.Current()).second) << game.Current() << " came twice in one pass";
  }
  EXPECT_EQ(taught.size(), 26u);
  for (const auto& letter : LearningLetrasManager::AlphabetFor("English")) {
    EXPECT_TRUE(game.host.Logged("SoundLocalization/NumerosLetras/English/" + letter)) << letter;
  }
}

TEST(LearningClips, EveryValueOfEveryLanguageHasItsSpokenClip) {
  for (const char* language : {"English", "Spanish", "Portuguese", "French", "German", "Italian"}) {
    // ClipPath is given no language, so a game is started in each one to make it the current
    // language. For English that checks 26 letters and 20 numbers.
    Letters game("Letras", language);
    std::vector<std::string> names = LearningLetrasManager::AlphabetFor(language);
    for (int n = 1; n <= 20; ++n) names.push_back(std::to_string(n));
    for (const auto& name : names) {
      const std::string path = SoundController::ClipPath(name);
      EXPECT_EQ(path, std::string("SoundLocalization/NumerosLetras/") + language + "/" + name);
      EXPECT_NE(Resources::Load<AudioClip>(path), nullptr) << path;
    }
  }
}

TEST(LearningNumbers, IconsCountTheNumberAndChangeOnlyWhenTheNextStageShows) {
  Numbers game("Numeros");
  auto* icons = game.host.Find("Canvas/Counting")->GetComponent<IconDisplayHandler>();
  // Counts icons by their own active flag, whatever the state of their parents.
  auto shown = [&] {
    int n = 0;
    for (auto& icon : icons->_icons) n += icon->GetGameObject()->IsActiveSelf() ? 1 : 0;
    return n;
  };
  const int first = game.M()->learnObject->currentValue;
  EXPECT_EQ(shown(), first) << "the first stage shows its icons at once";
  EXPECT_TRUE(game.host.Logged("Change the number: " + std::to_string(first)));
  const int picture = icons->_currentIndex;
  game.AnswerRight();
  const int next = game.M()->learnObject->currentValue;
  // The handler knows the new amount right after the answer, while the icons on screen still show
  // the old number.
  EXPECT_EQ(icons->numberAmount, next);
  EXPECT_EQ(shown(), first) << "the old icons stay until the buttons hide";
  game.host.StepSeconds(1.1f);
  // At 1.1 s the old icons are gone and the new ones not yet shown; by 1.9 s the new number is
  // there.
  EXPECT_EQ(shown(), 0);
  game.host.StepSeconds(0.8f);
  EXPECT_EQ(shown(), next);
  // Each stage takes the next picture and starts over after the last one.
  EXPECT_EQ(icons->_currentIndex, (picture + 1) % static_cast<int>(icons->sprites.size()));
  auto* image = icons->_icons.front()->_image.Get();
  EXPECT_EQ(image->sprite, icons->sprites[static_cast<size_t>(icons->_currentIndex)]);
}

TEST(LearningNumbers, TheDisplayShowsAsManyIconsAsTheNumber) {
  Numbers game("Numeros");
  auto* icons = game.host.Find("Canvas/Counting")->GetComponent<IconDisplayHandler>();
  // Amounts outside 1 to 20 are held to the nearest end: 0 shows one icon and 25 shows twenty.
  for (auto [amount, expected] : std::vector<std::pair<int, int>>{{1, 1}, {7, 7}, {20, 20}, {0, 1}, {25, 20}}) {
    // Each round starts from hidden icons, so the count belongs to this amount alone.
    icons->HideAll();
    icons->SetAmount(amount);
    icons->ShowIcons();
    int n = 0;
    for (auto& icon : icons->_icons) n += icon->GetGameObject()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(n, expected) << amount;
  }
}

TEST(LearningNumbers, APassTeachesOneToTwentyAndLoadsEachClipByItsPath) {
  Numbers game("Numeros");
  std::set<int> taught{game.M()->learnObject->currentValue};
  EXPECT_EQ(game.M()->learnObject->allValues.size(), 20u);
  // The first number plus 19 answers make 20. The set is ordered, so 20 different whole numbers
  // from 1 to 20 must be exactly that range, without a gap.
  for (int i = 0; i < 19; ++i) {
    game.AnswerRight();
    if (game.Stage() == 0) game.CloseCelebration();
    taught.insert(game.M()->learnObject->currentValue);
  }
  EXPECT_EQ(taught.size(), 20u);
  EXPECT_EQ(*taught.begin(), 1);
  EXPECT_EQ(*taught.rbegin(), 20);
  for (int n : taught) EXPECT_TRUE(game.host.Logged("SoundLocalization/NumerosLetras/English/" + std::to_string(n))) << n;
}

TEST(LearningScene, TheBackButtonGoesToTheMenu) {
  Letters game("Letras");
  ASSERT_TRUE(game.host.TapObject("Canvas/SafeArea/Back"));
  EXPECT_TRUE(game.host.StepUntil([&] { return game.host.GetWorld().GetActiveScene().GetName() == "MainMenu"; }, 5.0f));
}
