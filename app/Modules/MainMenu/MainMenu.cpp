/*
 * Decides at each start of the menu, from counters and flags kept in the preferences, which popups
 * appear and whether advertising starts.
 */
#include "Modules/MainMenu/MainMenu.h"

#include "Services/Ads/AdsInstance.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind {

void MainMenu::Awake() {
  if (AnimatorScene) AnimatorScene->SetEnabled(true);
}

void MainMenu::Start() {
  CheckFirstTime();
  CheckRate();
}

void MainMenu::CheckFirstTime() {
  auto& prefs = engine::PreferenceStore::Main();
  int v = prefs.GetInt(PLAYERPREF_FIRST_TIME, 0);
  isFirstTime = v == 0;
  if (v == 0) {
    if (show_welcome_popup && WelcomePopup) WelcomePopup->SetActive(true);
    // Stored before the parent answers, so closing the app here does not greet again.
    prefs.SetInt(PLAYERPREF_FIRST_TIME, 1);
    prefs.Save();
  } else {
    // Later visits start advertising straight away; on the first run CheckFirstTime leaves that to
    // a separate call of OnAcceptTerms.
    OnAcceptTerms();
    if (show_welcome_popup && WelcomePopup) WelcomePopup->SetActive(false);
  }
}

void MainMenu::OnAcceptTerms() {
  if (Korrin::Ads::AdsInstance::Instance) Korrin::Ads::AdsInstance::Instance->TryToInit();
}

void MainMenu::CheckRate() {
  auto& prefs = engine::PreferenceStore::Main();
  // Once ClickRate has stored its flag, visits are no longer counted.
  if (prefs.GetInt(PLAYERPREF_RATED, 0) != 0) {
    if (RatePopup) RatePopup->SetActive(false);
    return;
  }
  int n = prefs.GetInt(PLAYERPREF_TIMESOPENMENU, 0) + 1;
  // With a limit of 4, three visits store 1, 2 and 3 with the popup hidden; the fourth shows it
  // and stores 0, starting the cycle again.
  if (n < TimesToShowPopupRate) {
    if (RatePopup) RatePopup->SetActive(false);
  } else {
    if (RatePopup) RatePopup->SetActive(true);
    engine::Log::Info("Poput rate open");
    n = 0;
  }
  prefs.SetInt(PLAYERPREF_TIMESOPENMENU, n);
  prefs.Save();
}

void MainMenu::ClickRate() {
  engine::PreferenceStore::Main().SetInt(PLAYERPREF_RATED, 1);
  engine::PreferenceStore::Main().Save();
}

}  // namespace Merrowind
