/*
 * Checks the hand demonstrations inside running scenes: swipes over the main menu's carousel, then
 * the press and move hands of Sandbox/Tutorial. The menu fixture launches the app, waits for the
 * first-visit demonstration to end and only then lets a test start one of its own through
 * HandSwipe. Progress is followed with StepUntil, which steps until a condition holds or its time
 * runs out, so the tests depend on events more than on exact frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/Carrousel/CarrouselSlide.h"
#include "Core/Scripts/GameSelection/CarrouselGames.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/Tutorial/HandPress.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Scenes/CelebrationPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"

using namespace Merrowind;
using namespace engine;

namespace {

// Nine games of the menu's order stand in for the real scenes: three pages.
const std::vector<std::string> GAMES = {"Letras",  "Numeros", "SumaResta",     "Colores",       "Pintar",
                                        "Decorar", "Pixels",  "PinturaMagica", "MonsterCreator"};

/// The real main menu with its carousel, once its own first-visit demonstration is over.
class MenuSwipe : public ::testing::Test {
protected:
  // Brings the menu to rest on page 0. A failed wait is not reported here; the tests check
  // carrousel before using it.
  MenuSwipe() {
    // Registered scenes outlive a single test, so names already known are skipped when the fixture
    // is built again.
    for (const auto& name : GAMES)
      if (!World::HasScene(name)) World::RegisterScene(name, [] { Kit::Canvas("Canvas", 0); });
    host.Start([] {
      // Stored before Launch so that the value is in place when the app starts.
      PreferenceStore::Main().SetInt("AcceptTermsNew", 1);
      AppStart::Launch();
    });
    host.StepUntil([&] { return host.GetWorld().GetActiveScene().GetName() == "MainMenu"; }, 6.0f);
    carrousel = FirstOf<CarrouselGames>();
    slide = FirstOf<CarrouselSlide>();
    // The first visit plays the menu's own slide back to page 0: let it end first.
    host.StepUntil([&] { return host.IsActive("Canvas/SwipeTutorial"); }, 2.0f);
    // The null test must come before Idle, which dereferences carrousel.
    host.StepUntil([&] { return !host.IsActive("Canvas/SwipeTutorial") && carrousel && Idle(); }, 8.0f);
  }
  template <class T>
  T* FirstOf() {
    // Gives null when the world holds no such object.
    auto found = host.GetWorld().FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
  }
  /// A hand demonstration on the menu; its type's own start never comes (the menu calls it).
  TutorialController* HandSwipe(int pages) {
    // The hand goes from x 350 to -350, the leftward swipe that turns to the next page.
    TutorialController* t = CelebrationPrefabs::Tutorial(host.Find("Canvas")->GetTransform(),
                                                         TypeTutorial::Move, {350, 0}, {-350, 0});
    // A wait of a million seconds keeps the controller's own start from firing during a test,
    // leaving the explicit call below as the one start.
    t->timeToWaitPress = 1e6f;
    t->timeToAppear = 0.5f;
    // 0 asks for one page there and back; a larger number turns that many pages forward and stays
    // there.
    t->PageToMove = pages;
    t->_carrouselMove = carrousel;
    t->_carrouselSlide = slide;
    host.Step();
    t->SwipeTutorial();
    return t;
  }
  // At rest means no movement and no turns still queued: the current page has caught up with
  // StackMove.
  bool Idle() const { return !carrousel->isMoving && carrousel->CurrentIndex == carrousel->StackMove; }

  // Owns the world; the two pointers below are borrowed from it.
  TestHost host;
  CarrouselGames* carrousel = nullptr;
  CarrouselSlide* slide = nullptr;
};

}  // namespace

TEST_F(MenuSwipe, TheHandTurnsOnePageThereAndBackWhileTheChildsSwipesWait) {
  ASSERT_NE(carrousel, nullptr);
  ASSERT_EQ(carrousel->CurrentIndex, 0);
  TutorialController* t = HandSwipe(0);
  EXPECT_FALSE(slide->isActive);
  // A 700 pixel swipe to the left, which would turn a page if the slide were active.
  host.Drag({1000, 400}, {300, 400}, 0.3f);
  host.Step(2);
  EXPECT_EQ(carrousel->CurrentIndex, 0);  // the demonstration holds the child's swipes
  ASSERT_TRUE(host.StepUntil([&] { return carrousel->CurrentIndex == 1; }, 3.5f));
  EXPECT_TRUE(t->handTransform->gameObject().IsActiveSelf());
  ASSERT_TRUE(host.StepUntil([&] { return !t->gameObject().IsActiveSelf(); }, 5.0f));
  // The hand's object can switch off while the carousel is still travelling, so the final page is
  // read only once it rests.
  ASSERT_TRUE(host.StepUntil([&] { return Idle(); }, 2.0f));
  EXPECT_EQ(carrousel->CurrentIndex, 0);
  EXPECT_TRUE(slide->isActive);
  EXPECT_FALSE(t->handTransform->gameObject().IsActiveSelf());
}

TEST_F(MenuSwipe, WithPagesToMoveTheHandTurnsThatManyPagesForward) {
  ASSERT_NE(carrousel, nullptr);
  TutorialController* t = HandSwipe(2);
  ASSERT_TRUE(host.StepUntil([&] { return !t->gameObject().IsActiveSelf(); }, 10.0f));
  ASSERT_TRUE(host.StepUntil([&] { return Idle(); }, 2.0f));
  // Nine games make three pages, so index 2 is the last.
  EXPECT_EQ(carrousel->CurrentIndex, 2);
  EXPECT_TRUE(slide->isActive);
}

TEST(TutorialScene, ThePressHandTapsAndReportsOnceAndTheMovingHandFinishes) {
  TestHost host;
  host.Start([&] { host.GetWorld().LoadSceneNow("Sandbox/Tutorial"); });
  int completes = 0;
  // PressComplete is static and the listener refers to a local counter, so it has to be removed
  // before this test returns.
  auto id = HandPress::PressComplete.Add([&] { ++completes; });
  const std::string hand = "Canvas/PressTutorial/Hand";
  host.StepSeconds(0.8f);
  EXPECT_FALSE(host.IsActive(hand));
  // The hand is hidden at 0.8 s and showing by 1.1 s, so its start lies between the two.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(host.IsActive(hand));
  ASSERT_TRUE(host.StepUntil([&] { return completes > 0; }, 3.0f));
  EXPECT_FALSE(host.IsActive(hand));
  // The end of a press hides the hand alone, whereas the moving tutorial below switches off its
  // whole object.
  EXPECT_TRUE(host.IsActive("Canvas/PressTutorial"));
  ASSERT_TRUE(host.StepUntil([&] { return !host.IsActive("Canvas/MoveTutorial"); }, 6.0f));
  EXPECT_EQ(host.LogCount("End tutorial"), 1);
  // Counted again after the long wait, so a second report would show up.
  EXPECT_EQ(completes, 1);
  HandPress::PressComplete.Remove(id);
}
