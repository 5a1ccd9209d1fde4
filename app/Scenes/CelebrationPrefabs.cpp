#include "Scenes/CelebrationPrefabs.h"

#include <array>

#include "Core/Audio/AudioClips.h"
#include "Core/Scripts/Canvas/AvailableColors.h"
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/CongratulationsGlobos/CongratulationsTitle.h"
#include "Core/Scripts/CongratulationsGlobos/Globo.h"
#include "Core/Scripts/CongratulationsGlobos/GlobosPanel.h"
#include "Core/Scripts/CongratulationsGlobos/GlobosSky.h"
#include "Core/Scripts/Tutorial/HandPress.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/Localization/LocalizeImage.h"
#include "Services/Tutorials/PointerHelper/HelperHand.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind {

using namespace engine;

namespace {

constexpr const char* HAND_SPRITE = "Tutorial/Hand";
constexpr const char* PALETTE = "Celebration/BalloonColors";
const Color TITLE_INK = Color::FromBytes(233, 64, 120);

// Where each balloon waits below the screen: x as a fraction of the screen's width, y in sky
// units below its bottom, staggered so they rise in waves.
constexpr std::array<Vector2, CelebrationPrefabs::BALLOONS> BALLOON_STARTS{{
    {0.05f, -2.0f},
    {0.19f, -4.6f},
    {0.33f, -1.9f},
    {0.47f, -5.4f},
    {0.61f, -2.3f},
    {0.75f, -4.2f},
    {0.89f, -1.8f},
    {0.97f, -5.0f},
    {0.12f, -7.4f},
    {0.26f, -8.2f},
    {0.40f, -3.4f},
    {0.68f, -7.8f},
    {0.82f, -6.6f},
    {0.54f, -8.6f},
}};
/// A balloon's size, sky units (2 x 3 = 200 x 300 canvas units, the picture's pixels).
constexpr Vector2 BALLOON_SIZE{2.0f, 3.0f};

Image* HandPicture(Transform* parent, const std::string& name, Vector2 pos) {
  Image* hand = Kit::Picture(parent, name, HAND_SPRITE, {0.5f, 0.5f}, pos, 1.0f);
  // The fingertip is the sprite's pivot: placing or pressing the hand happens at its tip.
  if (hand->sprite) hand->GetRectTransform()->SetPivot(hand->sprite->GetPivot());
  hand->GetRectTransform()->SetAnchoredPosition(pos);
  return hand;
}

std::shared_ptr<AnimatorController> PressController() {
  // Pops in, taps twice, shrinks away; its last event ends the press.
  auto clip = AnimationClip::Create("Press", 2.4f, false);
  clip->AddTrack("", "scale")
      .Key(0.0f, 0.0f)
      .Key(0.25f, 1.1f, Interpolation::Smooth)
      .Key(0.35f, 1.0f, Interpolation::Smooth)
      .Key(0.7f, 1.0f)
      .Key(0.85f, 0.75f, Interpolation::Smooth)
      .Key(1.05f, 1.0f, Interpolation::Smooth)
      .Key(1.3f, 1.0f)
      .Key(1.45f, 0.75f, Interpolation::Smooth)
      .Key(1.65f, 1.0f, Interpolation::Smooth)
      .Key(2.1f, 1.0f)
      .Key(2.4f, 0.0f, Interpolation::Smooth);
  clip->AddEvent(2.4f, HandPress::END_EVENT);
  auto controller = AnimatorController::Create();
  controller->AddState("Press", clip);
  return controller;
}

std::shared_ptr<AnimatorController> PulseController() {
  auto clip = AnimationClip::Create("Pulse", 1.2f, true);
  clip->AddTrack("", "scale")
      .Key(0.0f, 1.0f, Interpolation::Smooth)
      .Key(0.6f, 1.08f, Interpolation::Smooth)
      .Key(1.2f, 1.0f, Interpolation::Smooth);
  auto controller = AnimatorController::Create();
  controller->AddState("Pulse", clip);
  return controller;
}

AudioSource* QuietSource(GameObject* go) {
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

GameObject* BalloonsLayer(Transform* root) {
  RectTransform* layer = Kit::Stretch(Kit::Node(root, "Globos"));
  // A light veil that also keeps the game behind from taking touches while it celebrates.
  Kit::Dim(layer, 0.25f);
  // The sky the balloons fly in: one unit is SKY_UNIT canvas units, so the screen is 10.8 units
  // high (a camera of orthographic size 5.4) and a balloon at 4..8 units per second crosses it
  // in about 1.5 to 3 seconds. Overlay world units are screen pixels, far too small for a speed.
  RectTransform* sky = Kit::Node(
      layer, "Sky", {0.5f, 0.0f}, {},
      {Kit::REFERENCE.x / CelebrationPrefabs::SKY_UNIT, Kit::REFERENCE.y / CelebrationPrefabs::SKY_UNIT});
  sky->SetPivot({0.5f, 0.0f});
  sky->SetAnchoredPosition({0.0f, 0.0f});
  sky->SetLocalScale({CelebrationPrefabs::SKY_UNIT, CelebrationPrefabs::SKY_UNIT, 1.0f});
  sky->GetGameObject()->AddComponent<GlobosSky>();
  auto balloonSprite = Resources::Load<Sprite>("Celebration/Balloon");
  auto shineSprite = Resources::Load<Sprite>("Celebration/BalloonShine");
  for (int i = 0; i < CelebrationPrefabs::BALLOONS; ++i) {
    const Vector2 start = BALLOON_STARTS[static_cast<size_t>(i)];
    RectTransform* rt =
        Kit::Node(sky, "Globo" + std::to_string(i), {start.x, 0.0f}, {0.0f, start.y}, BALLOON_SIZE);
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->sprite = balloonSprite;
    image->raycastTarget = true;
    image->alphaHitTestMinimumThreshold = 0.2f;  // the corners around the balloon do not pop it
    rt->GetGameObject()->AddComponent<Globo>();
    auto* shine = Kit::Stretch(Kit::Node(rt, "Shine"))->GetGameObject()->AddComponent<Image>();
    shine->sprite = shineSprite;
    shine->raycastTarget = false;
  }
  auto* panel = layer->GetGameObject()->AddComponent<GlobosPanel>();
  panel->colors = Resources::Load<AvailableColors>(PALETTE);
  panel->audioSource = QuietSource(layer->GetGameObject());
  panel->popClip = Resources::Load<AudioClip>(AudioClips::POP);
  layer->GetGameObject()->SetActive(false);
  return layer->GetGameObject();
}

void Title(Transform* card) {
  Text* label = Kit::Label(card, "Title", "Good job!", 130, TITLE_INK, {0.5f, 0.5f}, {0, 20}, {860, 190});
  auto* outline = label->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = Color::White();
  outline->effectDistance = {5.0f, -5.0f};
  // The words in the current language as a picture; the label stands in while there is none.
  RectTransform* rt = Kit::Node(card, "TitleImage", {0.5f, 0.5f}, {0, 20}, {860, 190});
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  rt->GetGameObject()->AddComponent<Korrin::Localization::LocalizeImage>()->idList =
      Korrin::Localization::LocalizationSpritesIds::GoodJob;
  auto* title = rt->GetGameObject()->AddComponent<CongratulationsTitle>();
  title->picture = image;
  title->fallback = label;
}

}  // namespace

Congratulations* CelebrationPrefabs::Congratulations(Transform* canvas) {
  RectTransform* root = nullptr;
  if (canvas) {
    root = Kit::Stretch(Kit::Node(canvas, "Celebration"));
    root->SetAsLastSibling();
  } else {
    // Above every game canvas, below the curtain.
    root = static_cast<RectTransform*>(Kit::Canvas("Celebration", 500)->GetTransform());
  }
  GameObject* balloons = BalloonsLayer(root);

  RectTransform* panelRoot = Kit::Stretch(Kit::Node(root, "CongratulationsPanel"));
  Image* card = Kit::Picture(panelRoot, "Card", "Celebration/Panel", {0.5f, 0.5f}, {0, 20}, 1.0f);
  card->raycastTarget = true;  // taps on the card do not reach the balloons behind it
  card->GetGameObject()->AddComponent<PopIn>()->duration = 0.45f;
  Transform* c = card->GetTransform();
  Kit::Picture(c, "PopperLeft", "Celebration/PartyPopper", {0.0f, 1.0f}, {40, -30}, 0.9f)
      ->GetGameObject()
      ->AddComponent<PopIn>()
      ->delay = 0.3f;
  Kit::Picture(c, "PopperRight", "Celebration/PartyPopperRight", {1.0f, 1.0f}, {-40, -30}, 0.9f)
      ->GetGameObject()
      ->AddComponent<PopIn>()
      ->delay = 0.3f;
  for (int i = 0; i < 3; ++i) {
    const float x = (i - 1) * 190.0f;
    Image* star = Kit::Picture(c, "Star" + std::to_string(i), "UI/Star", {0.5f, 0.5f},
                               {x, i == 1 ? 210.0f : 180.0f}, i == 1 ? 1.35f : 1.1f);
    star->GetGameObject()->AddComponent<PopIn>()->delay = 0.25f + 0.12f * i;
  }
  Title(c);
  auto* congratulations = panelRoot->GetGameObject()->AddComponent<Merrowind::Congratulations>();
  Button* next = Kit::IconButton(c, "Continue", "Celebration/Continue", {0.5f, 0.0f}, {0, 40}, 1.0f,
                                 [congratulations] { congratulations->CloseWindows(); });
  next->GetGameObject()->AddComponent<Animator>()->SetController(PulseController());
  congratulations->GlobosCanvas = balloons;
  congratulations->audioSource = QuietSource(panelRoot->GetGameObject());
  congratulations->showClip = Resources::Load<AudioClip>(AudioClips::CHEER);
  panelRoot->GetGameObject()->SetActive(false);
  return congratulations;
}

HelperHand* CelebrationPrefabs::Hand(Transform* parent) {
  RectTransform* root = Kit::Node(parent, "HelperHand", {0.5f, 0.5f}, {}, {10.0f, 10.0f});
  root->SetAsLastSibling();
  Image* visual = HandPicture(root, "Visual", {});
  visual->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto* hand = root->GetGameObject()->AddComponent<HelperHand>();
  hand->_visualHand = visual->GetGameObject();
  root->GetGameObject()->SetActive(false);
  return hand;
}

TutorialController* CelebrationPrefabs::Tutorial(Transform* parent, TypeTutorial type, Vector2 from,
                                                 Vector2 to) {
  RectTransform* root = Kit::Stretch(Kit::Node(parent, "Tutorial"));
  root->SetAsLastSibling();
  RectTransform* init = Kit::Node(root, "InitPoint", {0.5f, 0.5f}, from, {10.0f, 10.0f});
  RectTransform* end = Kit::Node(root, "EndPoint", {0.5f, 0.5f}, to, {10.0f, 10.0f});
  Image* hand = HandPicture(root, "Hand", from);
  auto* tutorial = root->GetGameObject()->AddComponent<TutorialController>();
  tutorial->type = type;
  tutorial->initPoint = init;
  tutorial->endPoint = end;
  tutorial->handTransform = hand->GetTransform();
  switch (type) {
    case TypeTutorial::Press: {
      GameObject* go = hand->GetGameObject();
      tutorial->handPress = go->AddComponent<HandPress>();
      go->AddComponent<Animator>()->SetController(PressController());
      go->SetActive(false);
      break;
    }
    case TypeTutorial::Pixel:
      // The hand stays put; only its picture comes and goes.
      tutorial->HandImage = hand;
      hand->SetEnabled(false);
      break;
    default:
      hand->GetGameObject()->SetActive(false);
      break;
  }
  return tutorial;
}

}  // namespace Merrowind
