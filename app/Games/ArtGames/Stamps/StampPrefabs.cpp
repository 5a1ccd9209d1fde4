/*
 * Assembles in code the objects stickers need: anchor, handle, a clipped layer beside a drawing
 * area, and a closed panel with its buttons, animation and sounds. Layer gives the tool manager
 * two template functions that call StampAnchor and Handler, so placed stickers are made later, on
 * demand. The panel's close button and its dimmed background share one handler, which closes
 * through PanelAnimation so that the closing clip can play.
 */
#include "Games/ArtGames/Stamps/StampPrefabs.h"

#include "Core/Audio/ButtonTriggerSound.h"
#include "Core/Audio/TriggerSound.h"
#include "Core/Audio/TriggerSoundConfig.h"
#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Stamps/Stamp.h"
#include "Games/ArtGames/Stamps/StampButton.h"
#include "Games/ArtGames/Stamps/StampHandler.h"
#include "Games/ArtGames/Stamps/StampsPanel.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

using namespace engine;

namespace {

// Each call adds another TriggerSound, so one object can carry several: Layer puts both the place
// and the erase sound on the manager's object. The caller has to keep the returned pointer to tell
// them apart.
TriggerSound* Sound(GameObject* go, const char* name) {
  auto* sound = go->AddComponent<TriggerSound>();
  sound->_sound = TriggerSoundConfig::Load(std::string(StampPrefabs::SOUNDS_PATH) + name);
  return sound;
}

// The panel pops open from a little smaller and shrinks away; the close ends by hiding it.
std::shared_ptr<AnimatorController> PanelController() {
  auto open = AnimationClip::Create("open", 0.3f);
  // The scale overshoots, from 0.6 to 1.05 at 0.18 s, and settles at 1.0 at 0.3 s. The track finds
  // its target by name, so "Card" here and in Panel must change together.
  open->AddTrack("Card", "scale").Key(0.0f, 0.6f).Key(0.18f, 1.05f).Key(0.3f, 1.0f);
  open->AddTrack("Dim", "alpha").Key(0.0f, 0.0f).Key(0.2f, 0.55f);
  auto close = AnimationClip::Create("close", 0.2f);
  close->AddTrack("Card", "scale").Key(0.0f, 1.0f).Key(0.2f, 0.5f);
  close->AddTrack("Dim", "alpha").Key(0.0f, 0.55f).Key(0.2f, 0.0f);
  // Placed on the last keys of the clip, so the card has finished shrinking and the dimming has
  // faded when the event fires.
  close->AddEvent(0.2f, "OnFinishCloseAnimation");
  auto c = AnimatorController::Create();
  c->AddTrigger("open");
  c->AddTrigger("close");
  c->AddState("Idle");
  c->AddState("Open", open);
  c->AddState("Close", close);
  c->SetDefaultState("Idle");
  // Both transitions start from any state, so an open can follow a close, or a close an open,
  // without passing through Idle.
  c->AddTransition(AnimatorController::ANY_STATE, "Open").WhenTrigger("open");
  c->AddTransition(AnimatorController::ANY_STATE, "Close").WhenTrigger("close");
  return c;
}

}  // namespace

GameObject* StampPrefabs::StampAnchor(Transform* parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(Stamp::NAME, parent);
  // The anchor only marks a place and has no size; the picture and the touch area belong to the
  // handle.
  static_cast<RectTransform*>(go->GetTransform())->SetSizeDelta({0, 0});
  go->AddComponent<Stamp>();
  return go;
}

GameObject* StampPrefabs::Handler(Transform* parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(StampHandler::NAME, parent);
  auto* image = go->AddComponent<Image>();
  image->preserveAspect = true;
  // The whole square takes touches: many stickers are open shapes (a sofa and lamp, a crab) whose
  // middle is clear, and a small finger must not miss the sticker it aims at and place another.
  go->AddComponent<StampHandler>()->_stampImage = image;
  return go;
}

StickerLayer StampPrefabs::Layer(RectTransform* area, DrawToolManager* manager) {
  StickerLayer out;
  GameObject* go = GameObject::CreateWith<RectTransform>("StampDrawCanvas", area->GetParent());
  auto* rt = static_cast<RectTransform*>(go->GetTransform());
  // Anchors, pivot, size and position are all relative to the parent, which both objects share, so
  // copying them makes the layer cover the area. It is a copy made once: if the area is moved or
  // resized later, the layer does not follow.
  rt->SetAnchors(area->GetAnchorMin(), area->GetAnchorMax());
  rt->SetPivot(area->GetPivot());
  rt->SetSizeDelta(area->GetSizeDelta());
  rt->SetAnchoredPosition(area->GetAnchoredPosition());
  // Directly after the area, so siblings that already lay above the drawing stay above the
  // stickers too.
  rt->SetSiblingIndex(area->GetSiblingIndex() + 1);
  go->AddComponent<RectMask2D>();
  out.group = go->AddComponent<CanvasGroup>();
  out.group->blocksRaycasts = false;  // colour tools draw through it until the tool manager says otherwise
  out.layer = rt;
  if (manager) {
    manager->_stampPrefab = [](Transform* p) { return StampAnchor(p); };
    manager->_stampHandlerPrefab = [](Transform* p) { return Handler(p); };
    manager->_stampsHandlersParent = rt;
    manager->StampSound = Sound(manager->GetGameObject(), "StampSound");
    manager->StampEraseSound = Sound(manager->GetGameObject(), "StampEraseSound");
  }
  return out;
}

StampsPanel* StampPrefabs::Panel(Transform* canvas, std::shared_ptr<DrawModule> module) {
  RectTransform* root = Kit::Stretch(Kit::Node(canvas, "StampsPanel"));
  GameObject* go = root->GetGameObject();
  Image* dim = Kit::Dim(root);
  auto* dimClose = dim->GetGameObject()->AddComponent<Button>();
  // Without a transition a press on the background closes the panel but does not change how the
  // background looks.
  dimClose->transition = Selectable::Transition::None;

  // Four by four stickers on a rounded card.
  constexpr float CELL = 180.0f, GAP = 26.0f, PAD = 44.0f;
  // Four cells, three gaps and two paddings: 720 + 78 + 88 = 886 canvas units a side. The 4 must
  // agree with constraintCount, and PANEL_BUTTONS = 16 fills four such rows.
  constexpr float SIDE = 4 * CELL + 3 * GAP + 2 * PAD;
  Image* card = Kit::Panel(root, "Card", "ArtGames/Toolbars/StickerPanel", {0.5f, 0.5f}, {0, -10}, {SIDE, SIDE});
  card->raycastTarget = true;  // a tap between stickers does not close the panel
  RectTransform* grid = Kit::Stretch(Kit::Node(card->GetTransform(), "Grid"));
  auto* layout = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {CELL, CELL};
  layout->spacing = {GAP, GAP};
  layout->padding = {PAD, PAD, PAD, PAD};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 4;
  layout->childAlignment = TextAnchor::MiddleCenter;
  // The building order matters: StampsPanel takes a button's place among its collected buttons as
  // the sticker's number in the set.
  for (int i = 0; i < PANEL_BUTTONS; ++i) {
    Button* slot = Kit::IconButton(grid, "Stamp_" + std::to_string(i), "ArtGames/Toolbars/StickerSlot", {0.5f, 0.5f},
                                   {}, 1.0f, nullptr);
    Image* picture = Kit::Picture(slot->GetTransform(), "Picture", "ArtGames/Toolbars/StickerSlot", {0.5f, 0.5f},
                                  {0, 4}, 1.0f);
    // The picture takes 72% of the cell, 129.6 of 180 units, which leaves the slot visible as a
    // frame around it.
    picture->GetRectTransform()->SetSizeDelta({CELL * 0.72f, CELL * 0.72f});
    auto* button = slot->GetGameObject()->AddComponent<StampButton>();
    button->_btn = slot;
    button->_btnImage = picture;
  }
  Button* close = Kit::IconButton(card->GetTransform(), "Close", "ArtGames/Toolbars/Close", {1, 1}, {-16, -16},
                                  1.0f, nullptr);
  AudioPrefabs::AddClickSound(close);
  auto* anim = go->AddComponent<Animator>();
  anim->SetController(PanelController());
  auto* panelAnim = go->AddComponent<PanelAnimation>();
  auto* panel = go->AddComponent<StampsPanel>();
  panel->_panel = panelAnim;
  panel->_drawModule = std::move(module);
  panel->SelectStampSound = Sound(go, "SelectStampSound");
  // The handler keeps a Ref and tests it at each tap instead of holding the raw pointer.
  Ref<PanelAnimation> p = panelAnim;
  const auto closePanel = [p] {
    if (p) p->CloseAnimation();
  };
  close->onClick.Add(closePanel);
  dimClose->onClick.Add(closePanel);
  // Hidden last, once the components are added and wired; StampsPanel::Open shows it.
  go->SetActive(false);
  return panel;
}

}  // namespace Merrowind::ArtGames
