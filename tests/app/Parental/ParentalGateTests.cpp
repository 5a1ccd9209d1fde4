// The parental gate on the menu's corner: three spelled-out numbers tapped in order pass it and
// lead to the parents' scene; wrong taps restart it and the third one closes it.
#include <set>

#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Modules/Parental/ParentalButtonCorrect.h"
#include "Modules/Parental/ParentalResponses.h"
#include "Modules/Parental/ParentalTranslation.h"
#include "ParentalFixture.h"
#include "engine/ui/Button.h"

using Korrin::Localization::LocalizationManager;
using Merrowind::SceneManagerController;

namespace {

// Builds the expected line in the language current at the time of the call: 3, 1, 7 gives "three,
// one, seven" in English. Call it again after a language change.
std::string Spelled(const std::vector<int>& numbers) {
  auto words = Merrowind::ParentalTranslation::Digits();
  std::string s;
  for (int n : numbers) s += (s.empty() ? "" : ", ") + words->GetTranslation(n);
  return s;
}

// Counts what the gate tells it.
class CountingResponse : public Merrowind::ParentalResponses {
public:
  int passed = 0, failed = 0;
  void OnAllCorrect() override { ++passed; }
  void OnAllFails() override { ++failed; }
};

}  // namespace

TEST_F(ParentalHost, ThreeDifferentNumbersAreSpelledOutInTheCurrentLanguage) {
  OpenGate();
  const std::vector<int> numbers = Control()->RandomValues;
  ASSERT_EQ(numbers.size(), 3u);
  // A set drops duplicates, so its size is 3 only when the numbers all differ.
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u);
  for (int n : numbers) EXPECT_TRUE(n >= 1 && n <= 9) << n;
  EXPECT_EQ(Words(), Spelled(numbers));
  // English words, not ids or the missing-translation text.
  const char* english[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  // Spelled uses the game's own translation, so a shared mistake would go unnoticed. Comparing
  // with literal words closes that gap.
  EXPECT_EQ(Words(),
            std::string(english[numbers[0]]) + ", " + english[numbers[1]] + ", " + english[numbers[2]]);
}

TEST_F(ParentalHost, RightDigitsInOrderPassAndLeadToTheParentsScene) {
  OpenGate();
  const std::vector<int> numbers = Control()->RandomValues;
  Key(numbers[0]);
  Key(numbers[1]);
  EXPECT_EQ(Ui()->GetFilledSlots(), 2);
  EXPECT_TRUE(SceneManagerController::Instance->GetSceneToLoad().empty());
  Key(numbers[2]);
  EXPECT_EQ(SceneManagerController::Instance->GetSceneToLoad(), "Parents");
  // After the pass the keys are locked, so further taps cannot disturb the scene change already
  // under way.
  for (const auto& key : Ui()->_numbersButtons) EXPECT_FALSE(key->Btn()->interactable);
}

TEST_F(ParentalHost, RightDigitsInTheWrongOrderDoNotPass) {
  OpenGate();
  const std::vector<int> n = Control()->RandomValues;
  // The numbers differ, so this first tap is already wrong and starts the sequence over. The
  // second is then right again and the third wrong, which stays below the three misses that close
  // the gate.
  Key(n[1]);
  Key(n[0]);
  Key(n[2]);
  EXPECT_TRUE(SceneManagerController::Instance->GetSceneToLoad().empty());
  EXPECT_GE(Control()->GetCounterTries(), 1);
}

TEST_F(ParentalHost, AWrongDigitStartsOverAndTheThirdClosesTheGate) {
  OpenGate();
  const std::vector<int> n = Control()->RandomValues;
  const int wrong = WrongDigit();
  Key(n[0]);
  // The keys are stored from digit 1 upwards, so digit d sits at index d - 1.
  EXPECT_FALSE(Ui()->_numbersButtons[n[0] - 1]->Btn()->interactable);
  Key(wrong);
  EXPECT_EQ(Control()->GetCurrentIndex(), 0);
  EXPECT_EQ(Control()->GetCounterTries(), 1);
  EXPECT_EQ(Ui()->GetFilledSlots(), 0);
  EXPECT_TRUE(Ui()->_numbersButtons[n[0] - 1]->Btn()->interactable);  // the keys are reset
  EXPECT_EQ(Words(), Spelled(n));                                     // the same numbers are asked again

  // Correct taps in between do not forgive earlier wrong ones.
  Key(n[0]);
  // Two right taps in a row before the second miss. The count must still go from 1 to 2, and the
  // next miss closes the gate.
  Key(n[1]);
  Key(wrong);
  EXPECT_EQ(Control()->GetCounterTries(), 2);
  EXPECT_TRUE(host->IsActive(GATE));
  Key(n[0]);
  Key(wrong);
  EXPECT_FALSE(host->IsActive(GATE));
  EXPECT_TRUE(SceneManagerController::Instance->GetSceneToLoad().empty());
}

TEST_F(ParentalHost, ReopeningDrawsNewDistinctNumbersAndClearsTheCounters) {
  OpenGate();
  Key(WrongDigit());
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 40; ++i) {
    // Hiding and showing the gate is what starts a new round; the numbers, words and counters must
    // be ready at once, without a step.
    host->Find(GATE)->SetActive(false);
    host->Find(GATE)->SetActive(true);
    const auto& v = Control()->RandomValues;
    ASSERT_EQ(std::set<int>(v.begin(), v.end()).size(), 3u);
    EXPECT_EQ(Control()->GetCounterTries(), 0);
    EXPECT_EQ(Control()->GetCurrentIndex(), 0);
    EXPECT_EQ(Words(), Spelled(v));
    seen.insert(v);
  }
  // There are 9 * 8 * 7 = 504 ordered draws, so 40 fair ones repeat only once or twice on average.
  // The limit of 20 leaves ample room for chance.
  EXPECT_GT(seen.size(), 20u);  // 504 possible orders: a repeat-heavy draw means it is not random
}

TEST_F(ParentalHost, ChangingTheLanguageRewritesTheWordsButKeepsTheNumbers) {
  OpenGate();
  const std::vector<int> numbers = Control()->RandomValues;
  const std::string english = Words();
  // The words must be rewritten while the gate is open, and a child's progress must not be upset
  // by a new draw.
  LocalizationManager::Instance->ChangeToNextLanguage();
  host->Step();
  ASSERT_NE(LocalizationManager::GetCurrentLanguage(), "English");
  EXPECT_EQ(Control()->RandomValues, numbers);
  EXPECT_NE(Words(), english);
  EXPECT_EQ(Words(), Spelled(numbers));
  EXPECT_FALSE(host->Logged("Not found translation"));
}

TEST_F(ParentalHost, AWrongTapAfterGivingUpDoesNotNotifyAgain) {
  OpenGate();
  auto* counting = host->Find(GATE)->AddComponent<CountingResponse>();
  // Replaces the gate's own responses, so nothing closes the panel after the third miss and a
  // fourth tap can still reach it.
  Control()->_responses = {engine::Ref<Merrowind::ParentalResponses>(counting)};
  const int wrong = WrongDigit();
  for (int i = 0; i < 3; ++i) Key(wrong);
  EXPECT_EQ(counting->failed, 1);
  Key(wrong);
  EXPECT_EQ(counting->failed, 1);
  // The gate still works after: three right digits pass it.
  for (int d : Control()->RandomValues) Key(d);
  EXPECT_EQ(counting->passed, 1);
}

// Runs without a host. The table has ten ids, one for each digit from 0 to 9, so 42 is out of
// range; both that and a missing manager must give an empty text, not a failure.
TEST(ParentalTranslation, WithoutALocalisationManagerTheWordsAreEmpty) {
  auto words = Merrowind::ParentalTranslation::Digits();
  ASSERT_EQ(words->ids.size(), 10u);
  EXPECT_EQ(words->ids[3], "three");
  EXPECT_EQ(words->GetTranslation(3), "");
  EXPECT_EQ(words->GetTranslation(42), "");
}
