// The main menu: a sunny landscape with the title dropping in, the paged game menu, idle
// creatures that start once the intro has played, the parents' sound and music switches, the
// promotion of another app, and the welcome and rate popups.
#include "Core/Audio/ChannelType.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Modules/MainMenu/DownloadGame.h"
#include "Modules/MainMenu/MainMenu.h"
#include "Modules/MainMenu/MainMenuAnimatorManager.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/GameMenuBuilder.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/LocalizationPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind {
namespace {

using namespace engine;

const Color INK = Color::FromBytes(74, 52, 130);

// A looping idle animation on one object; it waits disabled until the intro has played.
Animator* Idle(GameObject* go, const std::string& name, float length,
               const std::function<void(AnimationClip&)>& tracks) {
  auto clip = AnimationClip::Create(name, length, true);
  tracks(*clip);
  auto controller = AnimatorController::Create();
  controller->AddState(name, clip);
  auto* anim = go->AddComponent<Animator>();
  anim->SetController(controller);
  anim->SetEnabled(false);
  return anim;
}

std::shared_ptr<AnimatorController> IntroController(Vector2 titleHome, Vector2 pandaHome) {
  auto intro = AnimationClip::Create("Intro", 1.6f, false);
  AnimationTrack& titleY = intro->AddTrack("Title", "anchoredPosition.y");
  titleY.Key(0.0f, titleHome.y + 520.0f)
      .Key(0.55f, titleHome.y - 30.0f, Interpolation::Smooth)
      .Key(0.75f, titleHome.y + 14.0f, Interpolation::Smooth)
      .Key(0.95f, titleHome.y, Interpolation::Smooth);
  AnimationTrack& titleScale = intro->AddTrack("Title", "scale");
  titleScale.Key(0.0f, 0.8f).Key(0.55f, 1.08f, Interpolation::Smooth).Key(0.95f, 1.0f, Interpolation::Smooth);
  AnimationTrack& pandaY = intro->AddTrack("Panda", "anchoredPosition.y");
  pandaY.Key(0.0f, pandaHome.y - 520.0f)
      .Key(0.6f, pandaHome.y - 520.0f)
      .Key(1.1f, pandaHome.y + 40.0f, Interpolation::Smooth)
      .Key(1.35f, pandaHome.y, Interpolation::Smooth);
  AnimationTrack& promo = intro->AddTrack("Promo", "scale");
  promo.Key(0.0f, 0.0f).Key(1.1f, 0.0f).Key(1.4f, 1.15f, Interpolation::Smooth).Key(1.6f, 1.0f, Interpolation::Smooth);
  intro->AddEvent(1.6f, "OnFinishAnimation");
  auto controller = AnimatorController::Create();
  controller->AddState("Intro", intro);
  return controller;
}

GameObject* Popup(Transform* canvas, const std::string& name, Vector2 size) {
  RectTransform* root = Kit::Stretch(Kit::Node(canvas, name));
  Kit::Dim(root);
  Image* panel = Kit::Panel(root, "Panel", "UI/Panel", {0.5f, 0.5f}, {0, -10}, size);
  panel->GetGameObject()->AddComponent<PopIn>();
  root->GetGameObject()->SetActive(false);
  return root->GetGameObject();
}

void BuildMainMenu() {
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  Transform* c = canvasObject->GetTransform();
  Kit::Background(c, "MainMenu/Background");

  std::vector<Ref<Animator>> idle;
  Image* cloud0 = Kit::Picture(c, "Cloud0", "MainMenu/Cloud0", {0.5f, 1.0f}, {-260, -330}, 0.9f);
  idle.emplace_back(Idle(cloud0->GetGameObject(), "Drift", 16.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x").Key(0, -260, Interpolation::Smooth).Key(8, -120, Interpolation::Smooth).Key(16, -260, Interpolation::Smooth);
  }));
  Image* cloud1 = Kit::Picture(c, "Cloud1", "MainMenu/Cloud1", {0.5f, 1.0f}, {520, -260}, 0.75f);
  idle.emplace_back(Idle(cloud1->GetGameObject(), "Drift", 20.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x").Key(0, 520, Interpolation::Smooth).Key(10, 360, Interpolation::Smooth).Key(20, 520, Interpolation::Smooth);
  }));
  Image* bird = Kit::Picture(c, "Bird", "MainMenu/Bird", {0.5f, 1.0f}, {-1300, -150}, 0.7f);
  idle.emplace_back(Idle(bird->GetGameObject(), "Fly", 18.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x").Key(0, -1300).Key(12, 1300).Key(18, 1300);
    clip.AddTrack("", "anchoredPosition.y")
        .Key(0, -150, Interpolation::Smooth).Key(3, -110, Interpolation::Smooth).Key(6, -160, Interpolation::Smooth)
        .Key(9, -120, Interpolation::Smooth).Key(12, -150, Interpolation::Smooth);
  }));
  Image* butterfly = Kit::Picture(c, "Butterfly", "MainMenu/Butterfly", {1.0f, 0.0f}, {-330, 420}, 0.8f);
  idle.emplace_back(Idle(butterfly->GetGameObject(), "Flutter", 6.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x")
        .Key(0, -330, Interpolation::Smooth).Key(1.5f, -260, Interpolation::Smooth).Key(3, -330, Interpolation::Smooth)
        .Key(4.5f, -400, Interpolation::Smooth).Key(6, -330, Interpolation::Smooth);
    clip.AddTrack("", "anchoredPosition.y")
        .Key(0, 420, Interpolation::Smooth).Key(0.75f, 470, Interpolation::Smooth).Key(1.5f, 420, Interpolation::Smooth)
        .Key(2.25f, 370, Interpolation::Smooth).Key(3, 420, Interpolation::Smooth).Key(3.75f, 470, Interpolation::Smooth)
        .Key(4.5f, 420, Interpolation::Smooth).Key(5.25f, 370, Interpolation::Smooth).Key(6, 420, Interpolation::Smooth);
    // Wings beat by narrowing the picture: cheaper to draw than a tilt.
    clip.AddTrack("", "scale.x").Key(0, 1.0f, Interpolation::Smooth).Key(0.15f, 0.55f, Interpolation::Smooth)
        .Key(0.3f, 1.0f, Interpolation::Smooth);
  }));

  // Everything that must stay clear of a notch or rounded corners.
  RectTransform* safeArea = Kit::Stretch(Kit::Node(c, "SafeArea"));
  safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = safeArea;
  // The game menu comes early: its swipe area lies under the title, the mascot and the buttons.
  GameMenuBuilder::Build(c, safeArea);

  const Vector2 titleHome{0, -125};
  Kit::Picture(c, "Title", "MainMenu/Title", {0.5f, 1.0f}, titleHome, 0.62f);

  const Vector2 pandaHome{150, 26};  // its feet: it breathes from the ground up
  Image* panda = Kit::Picture(c, "Panda", "MainMenu/Panda", {0.0f, 0.0f}, pandaHome, 0.62f);
  panda->GetRectTransform()->SetPivot({0.5f, 0.0f});
  panda->GetRectTransform()->SetAnchoredPosition(pandaHome);
  idle.emplace_back(Idle(panda->GetGameObject(), "Breathe", 2.4f, [](AnimationClip& clip) {
    // A breathing squash and stretch, from the feet up.
    clip.AddTrack("", "scale.y").Key(0, 1.0f, Interpolation::Smooth).Key(1.2f, 1.06f, Interpolation::Smooth)
        .Key(2.4f, 1.0f, Interpolation::Smooth);
    clip.AddTrack("", "scale.x").Key(0, 1.0f, Interpolation::Smooth).Key(1.2f, 0.97f, Interpolation::Smooth)
        .Key(2.4f, 1.0f, Interpolation::Smooth);
  }));

  // The promotion of another app of the maker.
  Image* promoFrame = Kit::Picture(c, "Promo", "Promo/Frame", {1.0f, 0.0f}, {-125, 125}, 0.62f);
  Image* promoIcon = Kit::Picture(promoFrame->GetTransform(), "Icon", "Promo/App0", {0.5f, 0.5f}, {}, 1.0f);
  promoIcon->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  promoIcon->GetRectTransform()->SetSizeDelta({0, 0});
  promoFrame->raycastTarget = true;
  auto* promoButton = promoFrame->GetGameObject()->AddComponent<Button>();
  promoButton->targetGraphic = promoFrame;
  auto* download = promoFrame->GetGameObject()->AddComponent<DownloadGame>();
  download->buttonDownload = promoButton;
  download->iconImage = promoIcon;
  const char* packages[] = {"com.merrowind.paintbox", "com.merrowind.puzzles", "com.merrowind.music",
                            "com.merrowind.dinos"};
  for (int i = 0; i < 4; ++i) {
    download->games.push_back({Resources::Load<Sprite>("Promo/App" + std::to_string(i)), packages[i]});
  }
  idle.emplace_back(Idle(promoFrame->GetGameObject(), "Beckon", 3.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "scale").Key(0, 1.0f).Key(2.4f, 1.0f).Key(2.6f, 1.12f, Interpolation::Smooth)
        .Key(2.8f, 0.96f, Interpolation::Smooth).Key(3.0f, 1.0f, Interpolation::Smooth);
  }));

  // The parents' switches, kept above the pages and the promotion.
  safeArea->SetAsLastSibling();
  AudioPrefabs::ToggleAudioButton(safeArea, ChannelType::Sound, {0.0f, 1.0f}, {105, -105});
  AudioPrefabs::ToggleAudioButton(safeArea, ChannelType::Music, {0.0f, 1.0f}, {255, -105});
  LocalizationPrefabs::LanguageButton(safeArea, {1.0f, 1.0f}, {-105, -105});

  // The intro plays on the canvas; its end releases the idle animators.
  auto* intro = canvasObject->AddComponent<Animator>();
  intro->SetController(IntroController(titleHome, pandaHome));
  intro->SetEnabled(false);
  canvasObject->AddComponent<MainMenuAnimatorManager>()->_animators = idle;

  GameObject* menuObject = GameObject::Create("MainMenu");
  auto* menu = menuObject->AddComponent<MainMenu>();
  menu->AnimatorScene = intro;
  menu->show_welcome_popup = true;

  GameObject* welcome = Popup(c, "WelcomePopup", {1120, 720});
  Transform* wp = welcome->GetTransform()->Find("Panel");
  Kit::Picture(wp, "Mascot", "MainMenu/WelcomeMascot", {0.5f, 1.0f}, {0, -150}, 0.8f);
  Kit::Label(wp, "Title", "Welcome to Pandelby!", 72, INK, {0.5f, 0.5f}, {0, 20}, {960, 100});
  Kit::Label(wp, "Body", "Draw, play music, learn letters and numbers, and lots more!", 44, INK, {0.5f, 0.5f},
             {0, -70}, {940, 90}, false);
  Kit::TextButton(wp, "Accept", "UI/ButtonGreen", "Let's play!", {0.5f, 0.0f}, {0, 120}, {460, 150},
                  [menu, w = Ref<GameObject>(welcome)] {
                    menu->OnAcceptTerms();
                    if (w) w->SetActive(false);
                  });
  menu->WelcomePopup = welcome;

  GameObject* rate = Popup(c, "RatePopup", {1120, 680});
  Transform* rp = rate->GetTransform()->Find("Panel");
  Kit::Label(rp, "Title", "Do you like Pandelby?", 72, INK, {0.5f, 1.0f}, {0, -120}, {960, 110});
  for (int i = 0; i < 5; ++i) {
    Kit::Picture(rp, "Star" + std::to_string(i), "UI/Star", {0.5f, 0.5f}, {(i - 2) * 150.0f, 20}, 1.0f)
        ->GetGameObject()
        ->AddComponent<PopIn>()
        ->delay = 0.15f + 0.08f * i;
  }
  Kit::Label(rp, "Body", "Give us five stars!", 46, INK, {0.5f, 0.5f}, {0, -110}, {900, 80}, false);
  Kit::TextButton(rp, "Rate", "UI/ButtonOrange", "Rate", {0.5f, 0.0f}, {0, 115}, {420, 150},
                  [menu, r = Ref<GameObject>(rate)] {
                    menu->ClickRate();
                    if (r) r->SetActive(false);
                  });
  Kit::IconButton(rp, "Close", "UI/Close", {1.0f, 1.0f}, {-40, -40}, 0.9f, [r = Ref<GameObject>(rate)] {
    if (r) r->SetActive(false);
  });
  menu->RatePopup = rate;

  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  flow->AddComponent<Korrin::Ads::ShowAdsInScene>();
}

}  // namespace

PANDELBY_SCENE("MainMenu", BuildMainMenu);

}  // namespace Merrowind
