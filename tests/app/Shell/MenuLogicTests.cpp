/*
 * Replays menu visits, splash launches and screen openings in a small World and checks what they
 * show and what they store. The preference store of the fixture lives for a whole test, so the
 * counters and the rotation index carry over from one simulated launch to the next, while the
 * scene objects are rebuilt. Visit drives the menu and Launch drives the splash; the tests then
 * read the active flags, the stored integers and the log. The last two tests add the advertising
 * hook to a screen, once without a service and once with a fake one.
 */
#include <gtest/gtest.h>

#include "Modules/MainMenu/MainMenu.h"
#include "Modules/Splash/AnimationSplashItem.h"
#include "Modules/Splash/SplashAnimation.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "ShellFakes.h"

using namespace Merrowind;
using namespace engine;

namespace {

class MenuLogic : public ShellWorld {
protected:
  // One visit of the menu: a fresh MainMenu with its two popups, started for a frame.
  MainMenu* Visit() {
    if (menuObject) Destroy(menuObject);
    // This frame lets the old menu go before an object with the same role is made.
    Step();
    menuObject = GameObject::Create("Menu");
    GameObject* welcome = GameObject::Create("Welcome", menuObject->GetTransform());
    GameObject* rate = GameObject::Create("Rate", menuObject->GetTransform());
    // Both popups start hidden, so one found active later was opened by the menu itself.
    welcome->SetActive(false);
    rate->SetActive(false);
    auto* menu = menuObject->AddComponent<MainMenu>();
    menu->WelcomePopup = welcome;
    menu->RatePopup = rate;
    menu->show_welcome_popup = true;
    // The frame runs after the popup fields are set, because the menu needs them when it starts.
    Step();
    return menu;
  }
  bool RateShown() const { return menuObject->GetTransform()->Find("Rate")->GetGameObject()->IsActiveSelf(); }
  bool WelcomeShown() const {
    return menuObject->GetTransform()->Find("Welcome")->GetGameObject()->IsActiveSelf();
  }
  Ref<GameObject> menuObject;
};

}  // namespace

TEST_F(MenuLogic, TheRatePopupComesBackOnEveryFourthVisit) {
  std::vector<bool> shown;
  for (int i = 0; i < 9; ++i) {
    Visit();
    shown.push_back(RateShown());
  }
  // The stored counter goes 1, 2, 3 on the first three visits; the fourth shows the popup and puts
  // it back to 0, so the eighth is the next one. The ninth begins a new round.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false, false, false, true, false}));
  EXPECT_EQ(Log::Count("Poput rate open"), 2);
}

TEST_F(MenuLogic, ThirdVisitStoresThreeThenTheNextShowsAndResets) {
  prefs.SetInt("TimesOpenMenu", 2);
  Visit();
  EXPECT_FALSE(RateShown());
  EXPECT_EQ(prefs.GetInt("TimesOpenMenu"), 3);
  Visit();
  EXPECT_TRUE(RateShown());
  EXPECT_EQ(prefs.GetInt("TimesOpenMenu"), 0);
}

TEST_F(MenuLogic, AfterRatingThePopupNeverReturnsAndTheCounterStops) {
  // With 3 stored, this one visit opens the popup and resets the counter; once WasRated is 1, six
  // further visits leave it at 0.
  prefs.SetInt("TimesOpenMenu", 3);
  Visit()->ClickRate();
  EXPECT_EQ(prefs.GetInt("WasRated"), 1);
  for (int i = 0; i < 6; ++i) {
    Visit();
    EXPECT_FALSE(RateShown());
  }
  EXPECT_EQ(prefs.GetInt("TimesOpenMenu"), 0);
}

TEST_F(MenuLogic, FirstRunShowsTheWelcomeAndStoresItBeforeTheAnswer) {
  GameObject* ads = GameObject::Create("Ads");
  auto* fake = ads->AddComponent<FakeAds>();
  DontDestroyOnLoad(ads);
  MainMenu* menu = Visit();
  EXPECT_TRUE(menu->isFirstTime);
  EXPECT_TRUE(WelcomeShown());
  EXPECT_EQ(prefs.GetInt("AcceptTermsNew"), 1);
  EXPECT_EQ(fake->inits, 0);  // the advertising service waits for the answer
  menu->OnAcceptTerms();
  EXPECT_EQ(fake->inits, 1);
  // The app closed with the popup open: the next launch greets no more and starts the service.
  menu = Visit();
  EXPECT_FALSE(menu->isFirstTime);
  EXPECT_FALSE(WelcomeShown());
  // The count rises without OnAcceptTerms this time, because the stored AcceptTermsNew already
  // stands for the answer.
  EXPECT_EQ(fake->inits, 2);
}

namespace {

class SplashRotation : public ShellWorld {
protected:
  SplashAnimation* Launch(int month, int day) {
    GameObject* root = GameObject::Create("Splash");
    // The component is added before its lists and its date are filled, so construction may end
    // only after both are in place. The active items are read right after EndConstruction with no
    // frame between, so the choice must be made by then.
    world.BeginConstruction();
    auto* anim = root->AddComponent<SplashAnimation>();
    for (const char* name : {"Balloons", "Rocket", "Sea", "Christmas"}) {
      GameObject* item = GameObject::Create(name, root->GetTransform());
      item->SetActive(false);
      auto* c = item->AddComponent<AnimationSplashItem>();
      if (std::string(name) == "Christmas") {
        anim->_animationPeriods.push_back({EventPeriod{20, 12, 6, 1}, c});
      } else {
        // The order of the names is the order of the rotation: 0 is Balloons, 1 is Rocket, 2 is
        // Sea. Christmas has a period instead and takes no index.
        anim->Animations.emplace_back(c);
      }
    }
    // The test date replaces today's date, so the result does not depend on the day the tests run.
    anim->_isTesting = true;
    anim->MonthTest = month;
    anim->dayTest = day;
    world.EndConstruction();
    shown.clear();
    for (Transform* t : root->GetTransform()->GetChildren()) {
      if (t->GetGameObject()->IsActiveSelf()) shown.push_back(t->GetGameObject()->GetName());
    }
    Destroy(root);
    Step();
    return anim;
  }
  std::vector<std::string> shown;
};

}  // namespace

TEST_F(SplashRotation, OutsideAnyPeriodLaunchesCycleThroughTheRotation) {
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    Launch(3, 10);
    ASSERT_EQ(shown.size(), 1u);
    order.push_back(shown[0]);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Balloons", "Rocket", "Sea", "Balloons", "Rocket"}));
  EXPECT_TRUE(Log::Contains("Animation to show: Sea"));
}

TEST_F(SplashRotation, AStoredIndexBeyondTheListStartsAgainAtTheFirst) {
  // The stored number is the item shown last. After 2 the next would be 3, one past the end, so it
  // wraps to 0; 7 and -9 lie outside the list and also lead to 0.
  for (int stored : {2, 7, -9}) {
    prefs.SetInt("LAST_INDEX_ANIMATION_DISPLAY", stored);
    Launch(3, 10);
    EXPECT_EQ(shown, std::vector<std::string>{"Balloons"}) << stored;
    EXPECT_EQ(prefs.GetInt("LAST_INDEX_ANIMATION_DISPLAY"), 0);
  }
}

TEST_F(SplashRotation, ALaunchInsideAPeriodShowsItsItemAndKeepsTheRotation) {
  prefs.SetInt("LAST_INDEX_ANIMATION_DISPLAY", 1);
  Launch(12, 25);
  EXPECT_EQ(shown, std::vector<std::string>{"Christmas"});
  Launch(1, 3);
  EXPECT_EQ(shown, std::vector<std::string>{"Christmas"});
  EXPECT_EQ(prefs.GetInt("LAST_INDEX_ANIMATION_DISPLAY"), 1);
  // 7 January is the first day after the period. The index was still 1, so the rotation goes on to
  // 2, which is Sea.
  Launch(1, 7);
  EXPECT_EQ(shown, std::vector<std::string>{"Sea"});
}

TEST_F(MenuLogic, AScreenWithAHookCountsItsOpeningWithoutAService) {
  prefs.SetInt("HistorialAds", 3);
  // No frame is stepped before the check, so the hook counts the opening while it is being added.
  GameObject::Create("Screen")->AddComponent<Korrin::Ads::ShowAdsInScene>();
  EXPECT_EQ(prefs.GetInt("HistorialAds"), 4);
  EXPECT_TRUE(Log::Contains("--------Cannot show Ads now------------"));
  prefs.SetInt("HistorialAds", 100);
  GameObject::Create("Screen2")->AddComponent<Korrin::Ads::ShowAdsInScene>();
  EXPECT_EQ(prefs.GetInt("HistorialAds"), 0);
  EXPECT_FALSE(Korrin::Ads::AdsInstance::CanShowAds());
  prefs.SetInt("HistorialAds", 9);
  EXPECT_TRUE(Korrin::Ads::AdsInstance::CanShowAds());
}

TEST_F(MenuLogic, WithAServiceTheHookHidesTheBannerAndReportsTheOpening) {
  // The service has to exist before the hook, which reports as soon as it is added.
  auto* fake = GameObject::Create("Ads")->AddComponent<FakeAds>();
  auto* hook = GameObject::Create("Screen")->AddComponent<Korrin::Ads::ShowAdsInScene>();
  EXPECT_EQ(fake->hides, 1);
  ASSERT_EQ(fake->reports.size(), 1u);
  EXPECT_EQ(fake->reports[0], Korrin::Ads::EventsToShowAds::OpenScene);
  hook->ShowAdsHere(Korrin::Ads::EventsToShowAds::MemoryWin, true, false);
  EXPECT_EQ(fake->reports.back(), Korrin::Ads::EventsToShowAds::MemoryWin);
  // The counter started at 0 and ends at 1 after two reports, so just one of them was counted.
  EXPECT_EQ(prefs.GetInt("HistorialAds"), 1);
}
