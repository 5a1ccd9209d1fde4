/*
 * Builds the full-screen ad and controls when it may be closed. Build places a countdown and a
 * hidden close button in the same corner; Update adds up the time on screen and swaps one for the
 * other when the delay is over. The button and the escape key both go through Close, which removes
 * the ad and reports it through OnClosed.
 */
#include "Services/Ads/HouseInterstitialView.h"

#include <cmath>
#include <string>

#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korrin::Ads {

using namespace engine;
namespace Kit = Merrowind::Kit;

GameObject* HouseInterstitialView::Build(const HousePromotion& p, bool isTest,
                                         std::function<void()> onClosed) {
  GameObject* root = Kit::Canvas("HouseInterstitial", SORTING_ORDER);
  Transform* c = root->GetTransform();
  const std::string art = std::to_string(p.Art);
  Image* backdrop = Kit::Background(c, "Ads/Backdrop" + art);
  backdrop->raycastTarget = true;  // the ad takes every touch meant for the screen behind it

  RectTransform* safe = Kit::Stretch(Kit::Node(c, "Safe"));
  safe->GetGameObject()->AddComponent<Merrowind::SafeArea>()->SafePanelRect = safe;

  const Color ink = Color::FromBytes(58, 40, 104);
  // One centred column (icon, name, pitch) fits 4:3 and 20:9 alike; the hero sits low at a side.
  Image* icon = Kit::Picture(safe, "Icon", "Ads/Icon" + art, {0.5f, 0.5f}, {0, 200}, 1.0f);
  icon->GetGameObject()->AddComponent<Merrowind::PopIn>();
  Image* hero = Kit::Picture(safe, "Hero", "Ads/Hero" + art, {0.5f, 0.5f}, {560, -330}, 0.7f);
  auto* heroPop = hero->GetGameObject()->AddComponent<Merrowind::PopIn>();
  heroPop->delay = 0.15f;
  Kit::Label(safe, "Name", p.Name, 110, ink, {0.5f, 0.5f}, {0, -40}, {1000, 140});
  Kit::Label(safe, "Tagline", p.Tagline, 60, ink, {0.5f, 0.5f}, {0, -150}, {900, 90}, false);
  Kit::Label(safe, "Maker", "A game from the makers of Pandelby", 40, Color::FromBytes(96, 76, 140),
             {0.5f, 0.5f}, {0, -235}, {760, 60}, false);

  // The ad says it is one, where a parent looks first.
  Image* badge = Kit::Panel(safe, "AdBadge", "UI/ButtonOrange", {0.0f, 1.0f}, {130, -80}, {180, 84});
  badge->raycastTarget = false;
  Kit::Label(badge->GetTransform(), "Label", isTest ? "Test ad" : "Ad", 40, Color::White(), {0.5f, 0.5f},
             {0, 4}, {150, 60});

  auto* view = root->AddComponent<HouseInterstitialView>();
  view->OnClosed = std::move(onClosed);
  Ref<HouseInterstitialView> self(view);
  Image* countdown = Kit::Picture(safe, "Countdown", "Ads/Countdown", {1.0f, 1.0f}, {-110, -100}, 1.0f);
  view->Countdown = countdown->GetGameObject();
  // The first text matches the default delay of 2 seconds; Update corrects it if CloseDelaySeconds
  // is changed.
  view->CountdownText = Kit::Label(countdown->GetTransform(), "Seconds", "2", 56,
                                   Color::FromBytes(90, 98, 120), {0.5f, 0.5f}, {0, 4}, {100, 80});
  // The handler holds a Ref and tests it, so a click that arrives after the view is gone does
  // nothing.
  Button* close = Kit::IconButton(safe, "Close", "UI/Close", {1.0f, 1.0f}, {-110, -100}, 1.0f, [self] {
    if (self) self->Close();
  });
  close->GetGameObject()->AddComponent<Merrowind::PopIn>();
  // Hidden until Update sees CanClose; Close checks the same condition, so an early call has no
  // effect either.
  close->GetGameObject()->SetActive(false);
  view->CloseButton = close->GetGameObject();
  // A scene load leaves the ad standing, so it goes away only through Close or the owning
  // interstitial's Destroy.
  DontDestroyOnLoad(root);
  return root;
}

void HouseInterstitialView::Update() {
  if (_closed) return;
  // Unscaled time keeps the countdown running even when the game's time scale is 0.
  _elapsed += Time::UnscaledDeltaTime();
  if (CanClose()) {
    if (Countdown) Countdown->SetActive(false);
    if (CloseButton && !CloseButton->IsActiveSelf()) CloseButton->SetActive(true);
    if (Input::GetKeyDown("escape")) Close();  // the back button closes it too, once allowed
  } else if (CountdownText) {
    // Rounding up shows the seconds still to wait: at 0.3 s elapsed, 1.7 becomes "2"; at 1.2 s,
    // 0.8 becomes "1". "0" does not appear, because at 2.0 s CanClose is already true.
    std::string seconds = std::to_string(static_cast<int>(std::ceil(CloseDelaySeconds - _elapsed)));
    // Assigning only on a change sets the text about once a second instead of every frame.
    if (CountdownText->text != seconds) CountdownText->text = seconds;
  }
}

void HouseInterstitialView::Close() {
  if (_closed || !CanClose()) return;
  // Set before anything else happens, so a second Close, even one made from inside the callback,
  // returns at once.
  _closed = true;
  Destroy(GetGameObject());
  if (OnClosed) {
    // The callback is moved to a local so that it stays alive while it runs, whatever it does to
    // this view. No member is touched after the call, and that should stay so.
    auto closed = std::move(OnClosed);
    OnClosed = nullptr;
    closed();
  }
}

}  // namespace Korrin::Ads
