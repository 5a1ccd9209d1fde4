/*
 * Starts the app in a test host and plays the game menu by taps, drags and stepped time, checking
 * paging, the swipe demonstration, badges and scene changes. The fixture registers one simple
 * scene under each name in GAMES, so a tapped slot has somewhere to go and a way back. Each test
 * calls Launch first, then reads the result from the paging component, the active scene's name and
 * PreferenceStore. The stored values carry the last page and the played games from one menu visit
 * to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/GameSelection/CarrouselGames.h"
#include "Core/Scripts/GameSelection/GameCatalog.h"
#include "Core/Scripts/GameSelection/SelectionMenu.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"

using namespace Merrowind;
using namespace engine;

namespace {

// The first nine games of the menu's order, standing in for the real scenes: four, four and one
// per page.
const std::vector<std::string> GAMES = {"Letras", "Numeros", "SumaResta", "Colores",       "Pintar",
                                        "Decorar", "Pixels", "PinturaMagica", "MonsterCreator"};

// One body serves every registered game name: a Back button wired to ChangeBack, with MainMenu as
// the scene to return to. GoIntoGameAndBack taps it by the path Canvas/Back, so the two names here
// must stay as they are.
void GameScene() {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;  // the scene opens the curtain
  scenes->_backScene = "MainMenu";
  Kit::IconButton(canvas->GetTransform(), "Back", "UI/Close", {0, 1}, {120, -120}, 1.0f,
                  [scenes] { scenes->ChangeBack(); });
}

std::string ActiveScene(TestHost& host) { return host.GetWorld().GetActiveScene().GetName(); }

class GameMenu : public ::testing::Test {
protected:
  GameMenu() {
    // The constructor runs again for each test while scene registration outlives the fixture, so a
    // name that is already there is skipped.
    for (const auto& name : GAMES)
      if (!World::HasScene(name)) World::RegisterScene(name, GameScene);
  }
  // The preference is written inside the start callback, ahead of AppStart::Launch, so the app
  // already finds the terms accepted when it chooses what to show.
  void Launch(bool acceptedTerms = true) {
    host.Start([acceptedTerms] {
      if (acceptedTerms) PreferenceStore::Main().SetInt("AcceptTermsNew", 1);  // no welcome over the menu
      AppStart::Launch();
    });
    ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == "MainMenu"; }, 6.0f));
    host.Step();
  }
  // Searches the world at each call instead of keeping a pointer, because the tests leave the menu
  // and come back to it. Gives null when no such component exists.
  CarrouselGames* Carrousel() {
    auto found = host.GetWorld().FindObjectsOfType<CarrouselGames>();
    return found.empty() ? nullptr : found.front();
  }
  std::string Page(int i) { return "Canvas/SwipeArea/Viewport/Pages/Page" + std::to_string(i); }
  // A page move counts as finished when nothing is moving and the current index has caught up with
  // StackMove. Without a component it is false, so StepUntil keeps waiting.
  bool Idle() { return Carrousel() && !Carrousel()->isMoving && Carrousel()->CurrentIndex == Carrousel()->StackMove; }
  // An ASSERT that fails in here leaves only this helper; the calling test goes on to its own
  // checks.
  void GoIntoGameAndBack(const std::string& button, const std::string& scene) {
    ASSERT_TRUE(host.TapObject(button));
    ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == scene; }, 5.0f));
    host.StepSeconds(2.0f);
    ASSERT_TRUE(host.TapObject("Canvas/Back"));
    ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) == "MainMenu"; }, 5.0f));
    host.Step();
  }
  TestHost host;
};

}  // namespace

// Nine games at four slots a page make 4 + 4 + 1, hence three pages with one filled slot on the
// last.
TEST_F(GameMenu, OnlyRegisteredGamesArePagedInMenuOrder) {
  Launch();
  ASSERT_NE(Carrousel(), nullptr);
  EXPECT_EQ(Carrousel()->Count(), 3);
  // The last page holds one game: its other three slots are hidden.
  EXPECT_TRUE(host.IsActive(Page(2) + "/Slot0/Game"));
  for (int k = 1; k < 4; ++k) EXPECT_FALSE(host.IsActive(Page(2) + "/Slot" + std::to_string(k) + "/Game"));
  // Filling a page reverses the drawing order of its filled slots: the first game is drawn last.
  Transform* page0 = host.Find(Page(0))->GetTransform();
  ASSERT_EQ(page0->GetChildCount(), 4);
  EXPECT_EQ(page0->GetChild(3)->GetGameObject()->GetName(), "Slot0");
  EXPECT_EQ(page0->GetChild(0)->GetGameObject()->GetName(), "Slot3");
  const auto playable = GameCatalog::Playable(false);
  // At least nine entries are required before the loop indexes them; further entries would not be
  // compared.
  ASSERT_GE(playable.size(), GAMES.size());
  for (size_t i = 0; i < GAMES.size(); ++i) EXPECT_EQ(playable[i]->MainScene, GAMES[i]);
}

TEST_F(GameMenu, TheFirstVisitOfALaunchShowsTheSwipeBackAndLaterVisitsReturnToTheGamesPage) {
  Launch();
  // The first visit opens on the last page, index 2 of 0 to 2, and the demonstration moves back to
  // page 0.
  EXPECT_EQ(Carrousel()->CurrentIndex, 2);
  EXPECT_TRUE(host.IsActive("Canvas/SwipeTutorial"));
  // Reads 0 while the demonstration is still on screen, so the check does not depend on the
  // demonstration ending.
  EXPECT_EQ(PreferenceStore::Main().GetInt("New_Session"), 0);
  ASSERT_TRUE(host.StepUntil([&] { return !host.IsActive("Canvas/SwipeTutorial"); }, 8.0f));
  EXPECT_EQ(Carrousel()->CurrentIndex, 0);
  // Page 0 rests at -FIRST_PAGE_X. Page 1, checked after the return, rests one PAGE_WIDTH further
  // left.
  EXPECT_FLOAT_EQ(Carrousel()->GetTransform()->GetLocalPosition().x, -CarrouselGames::FIRST_PAGE_X);

  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Next"));
  ASSERT_TRUE(host.StepUntil([&] { return Idle(); }, 2.0f));
  ASSERT_EQ(Carrousel()->CurrentIndex, 1);
  // Slot 2 of page 1 is entry 1 * 4 + 2 = 6 of GAMES, which is Pixels.
  GoIntoGameAndBack(Page(1) + "/Slot2/Game", "Pixels");
  EXPECT_EQ(PreferenceStore::Main().GetInt("SelectionMenuLastPageNew"), 1);
  EXPECT_EQ(PreferenceStore::Main().GetInt("GamePlayed" + std::string("Pixels")), 1);
  EXPECT_EQ(Carrousel()->CurrentIndex, 1);
  EXPECT_FALSE(host.IsActive("Canvas/SwipeTutorial"));
  EXPECT_FLOAT_EQ(Carrousel()->GetTransform()->GetLocalPosition().x,
                  -(CarrouselGames::PAGE_WIDTH + CarrouselGames::FIRST_PAGE_X));
}

TEST_F(GameMenu, SwipesAreHeldDuringTheTutorialAndPageAfterwards) {
  Launch();
  host.Drag({1000, 400}, {300, 400}, 0.3f);
  host.Step(2);
  EXPECT_EQ(Carrousel()->CurrentIndex, 2);  // still on the last page: the demonstration holds swipes
  ASSERT_TRUE(host.StepUntil([&] { return !host.IsActive("Canvas/SwipeTutorial"); }, 8.0f));
  host.Drag({1000, 400}, {700, 400}, 0.3f);
  ASSERT_TRUE(host.StepUntil([&] { return Idle(); }, 2.0f));
  EXPECT_EQ(Carrousel()->CurrentIndex, 1);
}

TEST_F(GameMenu, TheNewBadgeStaysUntilTheGameIsStartedOnce) {
  Launch();
  ASSERT_TRUE(host.StepUntil([&] { return !host.IsActive("Canvas/SwipeTutorial"); }, 8.0f));
  const std::string monster = Page(2) + "/Slot0/Game";
  EXPECT_TRUE(host.IsActive(monster + "/New"));      // new in this version
  EXPECT_FALSE(host.IsActive(Page(0) + "/Slot0/Game/New"));  // not new
  // Jumps straight to the last page so that the badge's slot can be tapped without two swipes.
  Carrousel()->SetPositionByIndex(2);
  host.Step();
  GoIntoGameAndBack(monster, "MonsterCreator");
  EXPECT_FALSE(host.IsActive(monster + "/New"));
}

TEST_F(GameMenu, AStoredPageBeyondThePagesOpensTheFirst) {
  Launch();
  // Stored after Launch, which has already used up the first visit with its demonstration. Loading
  // MainMenu again then reads page 7, outside 0 to 2, and falls back to page 0.
  PreferenceStore::Main().SetInt("SelectionMenuLastPageNew", 7);
  SceneManagerController::Instance->ChangeScene("MainMenu", true);
  host.Step(2);
  ASSERT_NE(Carrousel(), nullptr);
  EXPECT_EQ(Carrousel()->CurrentIndex, 0);
  EXPECT_FALSE(host.IsActive("Canvas/SwipeTutorial"));
}

TEST_F(GameMenu, ASecondTapWhileTheCurtainClosesStartsNothingElse) {
  Launch();
  ASSERT_TRUE(host.StepUntil([&] { return !host.IsActive("Canvas/SwipeTutorial"); }, 8.0f));
  ASSERT_TRUE(host.TapObject(Page(0) + "/Slot1/Game"));
  // The second tap must still land on its button; what is checked is that it has no effect. Slot 1
  // is Numeros and wins, while slot 2, SumaResta, is neither opened nor counted as played.
  ASSERT_TRUE(host.TapObject(Page(0) + "/Slot2/Game"));
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene(host) != "MainMenu"; }, 5.0f));
  EXPECT_EQ(ActiveScene(host), "Numeros");
  EXPECT_EQ(PreferenceStore::Main().GetInt("GamePlayedSumaResta"), 0);
}
