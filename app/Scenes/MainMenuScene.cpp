// The main menu: a sunny landscape with the title dropping in, the paged game menu, idle
// creatures that start once the intro has played, the parents' sound and music switches, the
// promotion of another app, and the welcome and rate popups.
#include "Core/Audio/ChannelType.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Modules/MainMenu/DownloadGame.h"
#include "Modules/MainMenu/MainMenu.h"
#include "Modules/MainMenu/MainMenuAnimatorManager.h"
#include "Modules/Parental/ParentalPrefabs.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/GameMenuBuilder.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/LocalizationPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "Scenes/ServicePrefabs.h"
#include "Services/Localization/LocalizeImage.h"
#include "Services/Localization/LocalizeText.h"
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
const Color LINK = Color::FromBytes(38, 110, 214);

using Korrin::Localization::LocalizationIds;
using Korrin::Localization::LocalizationSpritesIds;

// Keeps a label in the current language.
Text* Localized(Text* label, LocalizationIds id) {
  // Returning the label lets the call wrap Kit::Label or ButtonLabel in one expression. Labels
  // created with an empty text rely on the id set here for their words.
  label->GetGameObject()->AddComponent<Korrin::Localization::LocalizeText>()->SetId(id);
  return label;
}

// The label of a Kit text button.
Text* ButtonLabel(Button* button) { return button->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Text>(); }

// A looping idle animation on one object; it waits disabled until the intro has played.
Animator* Idle(GameObject* go, const std::string& name, float length,
               const std::function<void(AnimationClip&)>& tracks) {
  // The clip loops and is the controller's only state, so the animator has nothing to choose once
  // it is enabled. The tracks passed in use an empty path, which means the object that carries the
  // animator, while the intro's tracks name children of the canvas.
  auto clip = AnimationClip::Create(name, length, true);
  tracks(*clip);
  auto controller = AnimatorController::Create();
  controller->AddState(name, clip);
  auto* anim = go->AddComponent<Animator>();
  anim->SetController(controller);
  // Left running, an idle clip would write to its object during the intro. For the panda and the
  // promotion that would mean two animators working on the same picture.
  anim->SetEnabled(false);
  return anim;
}

// Builds the one-shot opening clip. Its tracks find "Title", "Panda" and "Promo" by name under the
// canvas, so those names must match the pictures made in BuildMainMenu. The keys are absolute
// positions worked out from the two homes: with a title home of -125 the title starts at 395,
// drops past its place to -155 at 0.55 s, rebounds to -111 and rests at -125 at 0.95 s.
std::shared_ptr<AnimatorController> IntroController(Vector2 titleHome, Vector2 pandaHome) {
  auto intro = AnimationClip::Create("Intro", 1.6f, false);
  AnimationTrack& titleY = intro->AddTrack("Title", "anchoredPosition.y");
  titleY.Key(0.0f, titleHome.y + 520.0f)
      .Key(0.55f, titleHome.y - 30.0f, Interpolation::Smooth)
      .Key(0.75f, titleHome.y + 14.0f, Interpolation::Smooth)
      .Key(0.95f, titleHome.y, Interpolation::Smooth);
  AnimationTrack& titleScale = intro->AddTrack("Title", "scale");
  titleScale.Key(0.0f, 0.8f).Key(0.55f, 1.08f, Interpolation::Smooth).Key(0.95f, 1.0f, Interpolation::Smooth);
  // The panda is held 520 units below its home until 0.6 s, just after the title has landed. With
  // a home of 26 it waits at -494, rises to 66 at 1.1 s and settles at 26 at 1.35 s.
  AnimationTrack& pandaY = intro->AddTrack("Panda", "anchoredPosition.y");
  pandaY.Key(0.0f, pandaHome.y - 520.0f)
      .Key(0.6f, pandaHome.y - 520.0f)
      .Key(1.1f, pandaHome.y + 40.0f, Interpolation::Smooth)
      .Key(1.35f, pandaHome.y, Interpolation::Smooth);
  // The promotion stays at zero scale until the panda reaches its highest point at 1.1 s, then
  // swells to 1.15 and ends at 1, the scale its idle clip starts from.
  AnimationTrack& promo = intro->AddTrack("Promo", "scale");
  promo.Key(0.0f, 0.0f).Key(1.1f, 0.0f).Key(1.4f, 1.15f, Interpolation::Smooth).Key(1.6f, 1.0f, Interpolation::Smooth);
  // The event sits at the clip's full length, together with the promotion's last key. If the intro
  // is retimed, the length, that key and this time have to move together, or the idle clips are
  // released too early or not at all.
  intro->AddEvent(1.6f, "OnFinishAnimation");
  auto controller = AnimatorController::Create();
  controller->AddState("Intro", intro);
  return controller;
}

// Makes a hidden popup and returns its root. The veil is created before the panel so that it lies
// behind it, and callers fetch the content parent with Find("Panel"), so that name is part of the
// contract.
GameObject* Popup(Transform* canvas, const std::string& name, Vector2 size) {
  RectTransform* root = Kit::Stretch(Kit::Node(canvas, name));
  Kit::Dim(root);
  Image* panel = Kit::Panel(root, "Panel", "UI/Panel", {0.5f, 0.5f}, {0, -10}, size);
  // PopIn goes on the panel and not on the root, which keeps the full-screen veil out of it.
  panel->GetGameObject()->AddComponent<PopIn>();
  // The popup is switched off before its content is added; the callers fill it while it is
  // inactive.
  root->GetGameObject()->SetActive(false);
  return root->GetGameObject();
}

void BuildMainMenu() {
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  Transform* c = canvasObject->GetTransform();
  Kit::Background(c, "MainMenu/Background");

  // Collects the idle animators made below. The list is handed to MainMenuAnimatorManager after
  // the intro is set up, so an animator added to it later than that would stay disabled.
  std::vector<Ref<Animator>> idle;
  Image* cloud0 = Kit::Picture(c, "Cloud0", "MainMenu/Cloud0", {0.5f, 1.0f}, {-260, -330}, 0.9f);
  // The first and last keys both equal the x the picture is placed at, so the cloud does not jump
  // when the animator is enabled or when the loop wraps.
  idle.emplace_back(Idle(cloud0->GetGameObject(), "Drift", 16.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x").Key(0, -260, Interpolation::Smooth).Key(8, -120, Interpolation::Smooth).Key(16, -260, Interpolation::Smooth);
  }));
  Image* cloud1 = Kit::Picture(c, "Cloud1", "MainMenu/Cloud1", {0.5f, 1.0f}, {520, -260}, 0.75f);
  // This cloud drifts the opposite way from the first and takes 20 s instead of 16, so the pair
  // only repeats its combined movement every 80 s.
  idle.emplace_back(Idle(cloud1->GetGameObject(), "Drift", 20.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x").Key(0, 520, Interpolation::Smooth).Key(10, 360, Interpolation::Smooth).Key(20, 520, Interpolation::Smooth);
  }));
  Image* bird = Kit::Picture(c, "Bird", "MainMenu/Bird", {0.5f, 1.0f}, {-1300, -150}, 0.7f);
  // The bird crosses from -1300 to 1300 in 12 s and then waits there until 18 s. Both ends lie 340
  // units beyond the reference half width of 960, which keeps the jump back to the start out of
  // view.
  idle.emplace_back(Idle(bird->GetGameObject(), "Fly", 18.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "anchoredPosition.x").Key(0, -1300).Key(12, 1300).Key(18, 1300);
    clip.AddTrack("", "anchoredPosition.y")
        .Key(0, -150, Interpolation::Smooth).Key(3, -110, Interpolation::Smooth).Key(6, -160, Interpolation::Smooth)
        .Key(9, -120, Interpolation::Smooth).Key(12, -150, Interpolation::Smooth);
  }));
  Image* butterfly = Kit::Picture(c, "Butterfly", "MainMenu/Butterfly", {1.0f, 0.0f}, {-330, 420}, 0.8f);
  // Height runs through two full waves while x runs through one, so the butterfly traces a figure
  // of eight lying on its side, 70 units either way across and 50 up and down around (-330, 420).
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

  // This one value places the title and feeds IntroController, so the intro ends exactly where the
  // picture was laid out.
  const Vector2 titleHome{0, -125};
  Image* title = Kit::Picture(c, "Title", "MainMenu/Title", {0.5f, 1.0f}, titleHome, 0.62f);
  // The box keeps the size given here, so a title picture of other proportions is fitted inside it
  // and not stretched.
  title->preserveAspect = true;
  title->GetGameObject()->AddComponent<Korrin::Localization::LocalizeImage>()->SetId(LocalizationSpritesIds::TitleImage);

  const Vector2 pandaHome{150, 26};  // its feet: it breathes from the ground up
  Image* panda = Kit::Picture(c, "Panda", "MainMenu/Panda", {0.0f, 0.0f}, pandaHome, 0.62f);
  // With the pivot at the bottom centre, the position means the feet and scaling leaves them on
  // the ground. The position is set again afterwards so that pandaHome applies to the new pivot.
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
  // Anchors on the frame's corners with a zero size delta make the icon fill the frame, whatever
  // the native size of the picture shown in it.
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
  // Picture number and package are paired by index, so Promo/App2 goes with packages[2]. A new app
  // needs its picture, its entry in the array and a higher loop limit.
  for (int i = 0; i < 4; ++i) {
    download->games.push_back({Resources::Load<Sprite>("Promo/App" + std::to_string(i)), packages[i]});
  }
  idle.emplace_back(Idle(promoFrame->GetGameObject(), "Beckon", 3.0f, [](AnimationClip& clip) {
    clip.AddTrack("", "scale").Key(0, 1.0f).Key(2.4f, 1.0f).Key(2.6f, 1.12f, Interpolation::Smooth)
        .Key(2.8f, 0.96f, Interpolation::Smooth).Key(3.0f, 1.0f, Interpolation::Smooth);
  }));

  // The parents' switches, kept above the pages and the promotion.
  safeArea->SetAsLastSibling();
  // Offsets run inward from the corner each button is anchored to, with 150 units between
  // neighbours: 105 and 255 on the left, -105 and -255 on the right.
  AudioPrefabs::ToggleAudioButton(safeArea, ChannelType::Sound, {0.0f, 1.0f}, {105, -105});
  AudioPrefabs::ToggleAudioButton(safeArea, ChannelType::Music, {0.0f, 1.0f}, {255, -105});
  LocalizationPrefabs::LanguageButton(safeArea, {1.0f, 1.0f}, {-105, -105});
  ParentalPrefabs::ParentsButton(safeArea, {1.0f, 1.0f}, {-255, -105});  // the parents' corner, behind the gate

  // The intro plays on the canvas; its end releases the idle animators.
  auto* intro = canvasObject->AddComponent<Animator>();
  intro->SetController(IntroController(titleHome, pandaHome));
  // Nothing in this builder starts the intro; the disabled animator is passed to MainMenu as
  // AnimatorScene.
  intro->SetEnabled(false);
  canvasObject->AddComponent<MainMenuAnimatorManager>()->_animators = idle;

  // The menu is created before the popups because their button callbacks capture its pointer.
  GameObject* menuObject = GameObject::Create("MainMenu");
  auto* menu = menuObject->AddComponent<MainMenu>();
  menu->AnimatorScene = intro;
  menu->show_welcome_popup = true;

  GameObject* welcome = Popup(c, "WelcomePopup", {1180, 760});
  Transform* wp = welcome->GetTransform()->Find("Panel");
  Kit::Picture(wp, "Mascot", "MainMenu/WelcomeMascot", {0.5f, 1.0f}, {0, -150}, 0.8f);
  Localized(Kit::Label(wp, "Title", "Welcome to Pandelby!", 72, INK, {0.5f, 0.5f}, {0, 45}, {960, 100}),
            LocalizationIds::Welcome);
  Localized(Kit::Label(wp, "Body", "", 40, INK, {0.5f, 0.5f}, {0, -40}, {960, 90}, false),
            LocalizationIds::TermsWeKeepThisGame);
  Localized(Kit::Label(wp, "Agree", "", 32, INK, {0.5f, 0.5f}, {0, -118}, {960, 46}, false),
            LocalizationIds::Terms_ByClicking);
  // The policy's name; it becomes a link with the parents' corner.
  Localized(Kit::Label(wp, "Policy", "", 32, LINK, {0.5f, 0.5f}, {0, -166}, {960, 46}), LocalizationIds::TermsPoput_LinkText);
  // The popup is captured as a Ref and tested at the tap, while the menu is a plain pointer and
  // must live as long as the button does.
  Button* accept = Kit::TextButton(wp, "Accept", "UI/ButtonGreen", "Accept", {0.5f, 0.0f}, {0, 105}, {460, 140},
                                   [menu, w = Ref<GameObject>(welcome)] {
                                     menu->OnAcceptTerms();
                                     if (w) w->SetActive(false);
                                   });
  Localized(ButtonLabel(accept), LocalizationIds::Accept);
  menu->WelcomePopup = welcome;

  GameObject* rate = Popup(c, "RatePopup", {1120, 680});
  Transform* rp = rate->GetTransform()->Find("Panel");
  Localized(Kit::Label(rp, "Title", "Do you like Pandelby?", 72, INK, {0.5f, 1.0f}, {0, -120}, {960, 110}),
            LocalizationIds::Like_our_Game);
  // Centres the five stars on the panel at x = -300, -150, 0, 150 and 300, with delays growing
  // from 0.15 s to 0.47 s so that they follow one another from left to right.
  for (int i = 0; i < 5; ++i) {
    Kit::Picture(rp, "Star" + std::to_string(i), "UI/Star", {0.5f, 0.5f}, {(i - 2) * 150.0f, 60}, 1.0f)
        ->GetGameObject()
        ->AddComponent<PopIn>()
        ->delay = 0.15f + 0.08f * i;
  }
  Localized(Kit::Label(rp, "Body", "", 46, INK, {0.5f, 0.5f}, {0, -45}, {940, 64}, false), LocalizationIds::Pleasehelpus);
  Localized(Kit::Label(rp, "Why", "", 32, INK, {0.5f, 0.5f}, {0, -103}, {940, 46}, false),
            LocalizationIds::Youropinionallows);
  Button* rateButton = Kit::TextButton(rp, "Rate", "UI/ButtonOrange", "Yes", {0.5f, 0.0f}, {0, 105}, {420, 140},
                                       [menu, r = Ref<GameObject>(rate)] {
                                         menu->ClickRate();
                                         if (r) r->SetActive(false);
                                       });
  Localized(ButtonLabel(rateButton), LocalizationIds::Yes);
  // Closing only hides the popup; unlike the Rate button it does not call the menu.
  Kit::IconButton(rp, "Close", "UI/Close", {1.0f, 1.0f}, {-40, -40}, 0.9f, [r = Ref<GameObject>(rate)] {
    if (r) r->SetActive(false);
  });
  menu->RatePopup = rate;

  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  ServicePrefabs::AdsHook(flow->GetTransform(), true, true);  // the menu's opening may show the banner
  ServicePrefabs::Consent(c);
}

}  // namespace

// Other screens name "MainMenu" as their back scene, so this string has to stay in step with them.
PANDELBY_SCENE("MainMenu", BuildMainMenu);

}  // namespace Merrowind
