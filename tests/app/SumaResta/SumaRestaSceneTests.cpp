/*
 * Plays the apples game for adding and taking away in a simulated app and checks what a child
 * would see and hear. The fixture opens the scene, picks a mode and keeps the manager. Tests then
 * set a task, let simulated time pass, tap apples or drag numbers, and read the outcome from apple
 * states, the result box, the log and the clips the null audio backend recorded. Open has to run
 * first, and after the scene is loaded again the manager must be looked up anew. Several tests
 * depend on stepping just past a moment in the showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/SumaResta/Scripts/AppleS/Apple.h"
#include "Games/SumaResta/Scripts/AppleS/AppleContainer.h"
#include "Games/SumaResta/Scripts/PickupSystem/NumberBtn.h"
#include "Games/SumaResta/Scripts/PickupSystem/PickNumberManager.h"
#include "Games/SumaResta/Scripts/PickupSystem/ResultNumber.h"
#include "Games/SumaResta/Scripts/SumaRestaManager.h"
#include "Games/SumaResta/Scripts/SumaRestaUI.h"
#include "Games/SumaResta/Scripts/Sound/SoundController.h"
#include "engine/app/TestHost.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"

using namespace Merrowind;
using namespace Merrowind::Pandelby::SumaResta;
using namespace engine;

namespace {

const std::string CARD = "Celebration/CongratulationsPanel/Card";

/// The clips played so far, in order.
std::vector<std::string> Played() {
  // The list keeps growing during a test, so tests compare counts from before and after a step.
  // With any other backend the list is empty.
  std::vector<std::string> names;
  if (auto* null = dynamic_cast<NullAudioBackend*>(AudioSystem::Main().GetBackend()))
    for (const auto& r : null->GetPlayed()) names.push_back(r.clip);
  return names;
}

int Plays(const std::string& clip) {
  auto names = Played();
  return static_cast<int>(std::count(names.begin(), names.end(), clip));
}

/// The spoken numbers among the clips played, in order.
std::vector<std::string> Spoken() {
  std::vector<std::string> out;
  // Only names made wholly of digits count, so "AppleAppear" drops out. The empty check is needed
  // because all_of is true for an empty name.
  for (const auto& n : Played())
    if (!n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) out.push_back(n);
  return out;
}

/// The apples game in one mode, opened from its picker, with a task of the test's choosing.
class SumaRestaGame : public ::testing::Test {
protected:
  explicit SumaRestaGame(TestHost::Options options = {}) : host(options) {}

  void Open(bool suma, int prefsSuma = -1, int prefsResta = -1) {
    board = suma ? "Canvas/Suma" : "Canvas/Resta";
    // Preferences are written before the launch because the mode reads its visit count on opening;
    // -1 leaves the stored value alone. A count of 3 keeps the tutorial hands, and the taps they
    // make, out of a test.
    host.Start([&] {
      if (prefsSuma >= 0) PreferenceStore::Main().SetInt(SumaRestaManager::ISFIRSTIMESUMA_PF, prefsSuma);
      if (prefsResta >= 0) PreferenceStore::Main().SetInt(SumaRestaManager::ISFIRSTIMERESTA_PF, prefsResta);
      AppStart::LaunchInto("SumaResta");
    });
    host.StepSeconds(1.5f);  // the curtain opens
    ASSERT_TRUE(host.TapObject(suma ? "Canvas/Picker/Suma" : "Canvas/Picker/Resta"));
    host.Step(2);
    manager = SumaRestaManager::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->IsSuma, suma);
  }

  /// Starts a task and waits until its showing has ended.
  void Task(int a, int b) {
    manager->NewGameWith(a, b);
    host.StepSeconds(ShowingSeconds(a, b) + 0.1f);
  }
  // Mirrors the game's pacing: for each heap 0.4 s for its number, 0.45 s per apple and 1 s of
  // rest. Task(3, 2) thus takes 1.75 + 1 + 1.3 + 1 = 5.05 s; if the pacing changes, this and the
  // step times in the tests change with it.
  float ShowingSeconds(int a, int b) const { return 0.4f + 0.45f * a + 1.0f + 0.4f + 0.45f * b + 1.0f; }

  std::string AppleAt(const std::string& heap, int i) const { return board + "/" + heap + "/Apple" + std::to_string(i); }
  Apple* AppleOf(const std::string& heap, int i) const { return host.Find(AppleAt(heap, i))->GetComponent<Apple>(); }
  int VisibleApples(const std::string& heap) const {
    int n = 0;
    for (int i = 0; i < 18; ++i) n += host.IsActive(AppleAt(heap, i)) ? 1 : 0;
    return n;
  }
  bool TapApple(const std::string& heap, int i) { return host.TapObject(AppleAt(heap, i)); }

  /// Drags the number button offering value to the result box.
  void DropNumber(int value) {
    int button = -1;
    for (int i = 0; i < 4; ++i)
      if (host.Find(board + "/Numbers/Number" + std::to_string(i))->GetComponent<NumberBtn>()->NumberValue == value)
        button = i;
    ASSERT_GE(button, 0) << value << " is not offered";
    auto from = host.ScreenPointOf(board + "/Numbers/Number" + std::to_string(button));
    auto to = host.ScreenPointOf(board + "/Box");
    ASSERT_TRUE(from && to);
    host.Drag(*from, *to, 0.3f);
    host.Step();
  }
  /// A number the buttons offer that is not the answer.
  int WrongChoice() const {
    for (int i = 0; i < 4; ++i) {
      int v = host.Find(board + "/Numbers/Number" + std::to_string(i))->GetComponent<NumberBtn>()->NumberValue;
      if (v != manager->Result()) return v;
    }
    return -1;
  }
  ResultNumber* Box() const { return host.Find(board + "/Box")->GetComponent<ResultNumber>(); }
  bool BoxEmpty() const { return host.IsActive(board + "/Box/Empty") && Box()->resultEnter.numberEnter == -1; }

  TestHost host;
  std::string board;
  // Belongs to the loaded scene: after LoadSceneNow it has to be taken from Instance again.
  SumaRestaManager* manager = nullptr;
};

class SumaRestaGameInSpanish : public SumaRestaGame {
protected:
  // Spanish() runs before the base and its host exist, so it is static and uses no members.
  SumaRestaGameInSpanish() : SumaRestaGame(Spanish()) {}
  static TestHost::Options Spanish() {
    TestHost::Options o;
    o.lang = "Spanish";
    return o;
  }
};

}  // namespace

TEST_F(SumaRestaGame, DrawnTasksKeepTheirLimitsAndTheChoicesHoldTheAnswerOnce) {
  Open(true);
  struct Mode {
    bool suma;
    int maxFirst, maxResult;
  };
  for (Mode mode : {Mode{true, 12, 20}, Mode{false, 18, 18}}) {
    manager->IsSuma = mode.suma;
    // Starts the manager's own memory of a zero in step with lastZero, so the task drawn on
    // opening cannot affect the first check.
    manager->previousHasZero = false;
    bool lastZero = false;
    for (int i = 0; i < 3000; ++i) {
      mode.suma ? manager->GenerateSum() : manager->GenerateResta();
      const auto [a, b] = manager->Operands();
      SCOPED_TRACE(std::to_string(a) + (mode.suma ? " + " : " - ") + std::to_string(b));
      ASSERT_GE(a, 1);
      ASSERT_LE(a, mode.maxFirst);
      ASSERT_GE(b, 0);
      ASSERT_EQ(manager->Result(), mode.suma ? a + b : a - b);
      ASSERT_LE(manager->Result(), mode.maxResult);
      if (mode.suma) {
        ASSERT_LE(b, 12);
        ASSERT_FALSE(lastZero && b == 0) << "two sums with a zero in a row";
        lastZero = b == 0;
      } else {
        ASSERT_GE(manager->Result(), 1);
      }
      std::vector<int> choices = manager->GetChoises();
      ASSERT_EQ(choices.size(), 4u);
      ASSERT_EQ(std::count(choices.begin(), choices.end(), manager->Result()), 1);
      // adjacent_find sees only neighbours, so equal choices have to be sorted side by side first;
      // front and back are then the smallest and largest.
      std::sort(choices.begin(), choices.end());
      ASSERT_EQ(std::adjacent_find(choices.begin(), choices.end()), choices.end()) << "choices repeat";
      ASSERT_GE(choices.front(), 0);
      ASSERT_LE(choices.back(), 20);
    }
  }
}

TEST_F(SumaRestaGame, ApplesComeInOneByOneAfterTheirNumberAndTheFirstVisitShowsBothHands) {
  Open(true);
  EXPECT_EQ(PreferenceStore::Main().GetInt(SumaRestaManager::ISFIRSTIMESUMA_PF), 1);
  EXPECT_EQ(PreferenceStore::Main().GetInt(SumaRestaManager::ISFIRSTIMERESTA_PF), 0);
  manager->NewGameWith(3, 2);
  EXPECT_TRUE(host.Logged("Result: 5"));
  EXPECT_EQ(VisibleApples("HeapA"), 0);
  // The first apple is due at 0.4 + 0.45 = 0.85 s and the step ends at 0.9 s, before the second at
  // 1.3 s.
  host.StepSeconds(0.4f + 0.45f + 0.05f);
  EXPECT_EQ(VisibleApples("HeapA"), 1);
  host.StepSeconds(0.9f);
  EXPECT_EQ(VisibleApples("HeapA"), 3);
  EXPECT_EQ(VisibleApples("HeapB"), 0) << "the second heap waits for the first";
  EXPECT_FALSE(host.IsActive(board + "/DragTutorial"));
  // Now 4.8 s in: the second heap was complete at 4.05 s, but the showing lasts until 5.05 s,
  // which the next step passes.
  host.StepSeconds(3.0f);
  EXPECT_EQ(VisibleApples("HeapB"), 2);
  EXPECT_FALSE(host.IsActive(board + "/DragTutorial")) << "the hands wait for the end of the showing";
  host.StepSeconds(0.4f);
  EXPECT_EQ(Plays("AppleAppear"), 5) << "each apple pops in with its sound";
  EXPECT_TRUE(host.IsActive(board + "/DragTutorial"));
  EXPECT_TRUE(host.IsActive(board + "/PressTutorial"));
  // The tapping hand taps the first apple for the child: it is eaten and "1" is said.
  ASSERT_TRUE(host.StepUntil([&] { return AppleOf("HeapA", 0)->CurrentState() == AppleState::eated; }, 5.0f));
  EXPECT_EQ(Spoken(), std::vector<std::string>{"1"});
}

TEST_F(SumaRestaGame, TappingEveryAppleSaysTheCountAndTheApplesComeBackWholeAfterTheAnswerIsReached) {
  Open(true, 3);
  Task(3, 2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapApple("HeapA", i));
  ASSERT_TRUE(TapApple("HeapA", 0)) << "a second tap counts nothing";
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(TapApple("HeapB", i));
  // The count runs on across both heaps, 4 and 5 coming from the second, and the repeated tap adds
  // no entry.
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(AppleOf("HeapB", 1)->CurrentState(), AppleState::eated);
  EXPECT_TRUE(host.Logged("Apples clickeds: 5"));
  // The reset follows 1.5 s after the count reaches the answer.
  host.StepSeconds(1.6f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(AppleOf("HeapA", i)->CurrentState(), AppleState::normal);
  EXPECT_EQ(manager->UiManager()->countClicks, 0);
  ASSERT_TRUE(TapApple("HeapB", 0));
  EXPECT_EQ(Spoken().back(), "1") << "counting starts again";
}

TEST_F(SumaRestaGame, TakingAwayEmptiesTheLastApplesWhichCannotBeCounted) {
  Open(false, -1, 3);
  Task(5, 2);
  EXPECT_EQ(VisibleApples("HeapA"), 5);
  // 5 - 2 leaves the first three whole; the ones taken away are the last, at index 3 and 4.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(AppleOf("HeapA", i)->CurrentState(), i < 3 ? AppleState::normal : AppleState::empty) << i;
  EXPECT_TRUE(host.LoggedInOrder({"Start to desapear", "Total apples: 5", "Future total: 2"}));
  ASSERT_TRUE(TapApple("HeapA", 4));
  EXPECT_TRUE(Spoken().empty());
  ASSERT_TRUE(TapApple("HeapA", 0));
  EXPECT_EQ(Spoken(), std::vector<std::string>{"1"});
  // Nothing taken away: all five stay.
  Task(5, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AppleOf("HeapA", i)->CurrentState(), AppleState::normal) << i;
}

TEST_F(SumaRestaGame, TheRightAnswerCelebratesAndClosingStartsTheNextTaskInBothModes) {
  for (bool suma : {true, false}) {
    SCOPED_TRACE(suma ? "adding" : "taking away");
    if (!suma) {
      // A fresh scene for the other mode.
      host.GetWorld().LoadSceneNow("SumaResta");
      host.Step(2);
      ASSERT_TRUE(host.TapObject("Canvas/Picker/Resta"));
      host.Step(2);
      manager = SumaRestaManager::Instance;
      board = "Canvas/Resta";
    } else {
      Open(true, 3);
    }
    // Answering during the showing is accepted.
    manager->NewGameWith(suma ? 4 : 6, suma ? 3 : 2);
    host.StepSeconds(0.5f);
    const uint64_t task = manager->TaskNumber();
    const int right = Plays("Right"), cheers = Plays("Cheer");
    DropNumber(manager->Result());
    EXPECT_EQ(Plays("Right"), right + 1);
    EXPECT_FALSE(BoxEmpty());
    EXPECT_FALSE(host.IsActive(CARD));
    host.StepSeconds(0.85f);
    EXPECT_TRUE(host.IsActive(CARD));
    EXPECT_EQ(Plays("Cheer"), cheers + 1);
    // The card may need a few frames before it reacts and closes, so the tap is repeated until it
    // is gone. Even so the task number may rise by only one.
    ASSERT_TRUE(host.StepUntil([&] { return host.TapObject(CARD + "/Continue") && !host.IsActive(CARD); }, 3.0f));
    EXPECT_EQ(manager->TaskNumber(), task + 1);
    EXPECT_TRUE(BoxEmpty());
  }
}

TEST_F(SumaRestaGame, AWrongNumberSoundsWrongAndLeavesTheBoxAfterAMoment) {
  Open(true, 3);
  Task(2, 2);
  const int wrong = WrongChoice();
  const int pops = Plays("Pop");
  DropNumber(wrong);
  EXPECT_EQ(Plays("Wrong"), 1);
  EXPECT_EQ(Plays("Pop"), pops + 1) << "the drop sound comes with it";
  EXPECT_TRUE(host.Logged("Incorrect result"));
  EXPECT_EQ(Box()->resultEnter.numberEnter, wrong);
  host.StepSeconds(0.9f);
  EXPECT_TRUE(BoxEmpty());
  EXPECT_FALSE(host.IsActive(CARD));
  // Let go anywhere else, a number goes without a sound.
  auto from = host.ScreenPointOf(board + "/Numbers/Number0");
  host.Drag(*from, {from->x, from->y - 120}, 0.3f);
  host.Step();
  EXPECT_EQ(Plays("Pop"), pops + 1);
  EXPECT_FALSE(PickNumberManager::Instance->hasOne);
}

TEST_F(SumaRestaGame, TheRightNumberDroppedJustAfterAWrongOneStaysInTheBox) {
  Open(true, 3);
  Task(2, 1);
  DropNumber(WrongChoice());
  host.StepSeconds(0.3f);
  DropNumber(3);
  // 1.2 s after the wrong drop. Its clearing, over within 0.9 s in the test above, must apply to
  // that number alone and leave the later 3.
  host.StepSeconds(0.9f);  // past the wrong number's clearing
  EXPECT_EQ(Box()->resultEnter.numberEnter, 3);
  EXPECT_FALSE(BoxEmpty());
}

TEST_F(SumaRestaGame, ASecondRightDropBeforeTheCelebrationDoesNotWinTwice) {
  Open(true, 3);
  Task(1, 1);
  DropNumber(2);
  host.StepSeconds(0.1f);
  // The win was already accepted 0.1 s ago and its card is not up yet, so the box can still
  // receive a drop.
  DropNumber(2);
  host.StepSeconds(1.0f);
  EXPECT_EQ(Plays("Right"), 1);
  EXPECT_EQ(Plays("Cheer"), 1);
  const uint64_t task = manager->TaskNumber();
  ASSERT_TRUE(host.StepUntil([&] { return host.TapObject(CARD + "/Continue") && !host.IsActive(CARD); }, 3.0f));
  // Time for a second win, if one were pending, to start another task or bring the card back.
  host.StepSeconds(1.0f);
  EXPECT_EQ(manager->TaskNumber(), task + 1) << "one next task, not two";
  EXPECT_FALSE(host.IsActive(CARD));
}

TEST_F(SumaRestaGame, TheShowingOfAnEarlierTaskDoesNotBringItsApplesIntoTheNext) {
  Open(true, 3);
  // 12 + 8 takes 11.8 s to show and has 3 apples in after 2 s. The 12 s waited after the change
  // outlast what was left of it, so a late apple would be counted below.
  manager->NewGameWith(12, 8);
  host.StepSeconds(2.0f);
  manager->NewGameWith(1, 1);
  host.StepSeconds(12.0f);
  EXPECT_EQ(VisibleApples("HeapA"), 1);
  EXPECT_EQ(VisibleApples("HeapB"), 1);
}

TEST_F(SumaRestaGame, TheCountResetOfAnEarlierTaskDoesNotTouchTheNext) {
  Open(true, 3);
  Task(1, 1);
  ASSERT_TRUE(TapApple("HeapA", 0));
  ASSERT_TRUE(TapApple("HeapB", 0));  // the answer is reached: a reset is due in 1.5 s
  manager->NewGameWith(2, 2);
  host.StepSeconds(1.0f);  // the first new apple is in
  ASSERT_TRUE(TapApple("HeapA", 0));
  // 1.8 s into the new task the old reset time of 1.5 s has passed. The eaten apple must stay
  // eaten, and the next tap must say 2 rather than start again at 1.
  host.StepSeconds(0.8f);
  EXPECT_EQ(AppleOf("HeapA", 0)->CurrentState(), AppleState::eated);
  ASSERT_TRUE(host.StepUntil([&] { return host.IsActive(AppleAt("HeapA", 1)); }, 2.0f));
  ASSERT_TRUE(TapApple("HeapA", 1));
  EXPECT_EQ(Spoken().back(), "2");
}

TEST_F(SumaRestaGame, TheTakingAwayOfAnEarlierTaskDoesNotEmptyApplesOfTheNext) {
  Open(false, -1, 3);
  manager->NewGameWith(18, 17);
  // The 18 apples take 0.4 + 8.1 s, then comes 1 s of rest and 0.4 s more, so the emptying starts
  // at about 9.9 s.
  host.StepSeconds(10.0f);  // taking away under way
  Task(5, 0);
  // 17 apples at 0.45 s each would keep the old emptying going for some 8 s; together with the
  // 5.15 s of Task this waits past its end.
  host.StepSeconds(8.0f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AppleOf("HeapA", i)->CurrentState(), AppleState::normal) << i;
}

TEST_F(SumaRestaGame, EachModeShowsItsHandsOnItsOwnFirstThreeVisits) {
  // Three adding visits are used up; taking away has its own count.
  Open(false, 3, 0);
  EXPECT_TRUE(manager->hasToShowTutorial);
  EXPECT_EQ(PreferenceStore::Main().GetInt(SumaRestaManager::ISFIRSTIMERESTA_PF), 1);
  EXPECT_EQ(PreferenceStore::Main().GetInt(SumaRestaManager::ISFIRSTIMESUMA_PF), 3);
  host.GetWorld().LoadSceneNow("SumaResta");
  host.Step(2);
  ASSERT_TRUE(host.TapObject("Canvas/Picker/Suma"));
  host.Step(2);
  manager = SumaRestaManager::Instance;
  EXPECT_FALSE(manager->hasToShowTutorial);
  // A used-up count stays at 3 and does not rise further.
  EXPECT_EQ(PreferenceStore::Main().GetInt(SumaRestaManager::ISFIRSTIMESUMA_PF), 3);
  // The task was drawn on opening, so the wait is worked out from its numbers.
  host.StepSeconds(ShowingSeconds(manager->Operands()[0], manager->Operands()[1]) + 0.5f);
  EXPECT_FALSE(host.IsActive("Canvas/Suma/DragTutorial"));
  EXPECT_FALSE(host.IsActive("Canvas/Suma/PressTutorial"));
}

TEST_F(SumaRestaGameInSpanish, TheCountIsSaidInTheCurrentLanguage) {
  Open(true, 3);
  auto* sound = SoundController::Instance;
  ASSERT_NE(sound, nullptr);
  for (int n : {1, 7, 20}) {
    auto spanish = Resources::Load<AudioClip>("SoundLocalization/NumerosLetras/Spanish/" + std::to_string(n));
    ASSERT_NE(spanish, nullptr);
    // The index is the number itself, which leaves place 0 without a clip. Comparing pointers
    // relies on a second Load of the same path giving the same clip.
    EXPECT_EQ(sound->_numberSounds[static_cast<size_t>(n)], spanish) << n;
  }
  EXPECT_EQ(sound->_numberSounds[0], nullptr);
}
