/*
 * Assembles the snapshot screens from Kit widgets and hands the pieces back as plain pointers in
 * small structs. Both panels grow from the same root builder, which gives them a veil, a card and
 * the shared open and close animation, and both end up inactive once wired. The snapshot panel
 * also gets a sharing gate and a separate camera and canvas, whose references are stored in
 * SnapShotPanel for its coroutine to use. Button callbacks hold Refs or look up an Instance when
 * tapped, and test it before the call.
 */
#include "Games/ArtGames/Snapshot/SnapshotPrefabs.h"

#include "Core/Scripts/Animations/PanelAnimation.h"
#include "Games/ArtGames/Draw/DrawArea.h"
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Snapshot/PaintDrawManager.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"
#include "Modules/Parental/ParentalControl.h"
#include "Modules/Parental/ParentalPrefabs.h"
#include "Modules/Parental/ParentalShare.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/Localization/LocalizeImage.h"
#include "Services/Localization/LocalizeText.h"
#include "Services/UI/Share.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind::ArtGames {

using namespace engine;

namespace {

const Color INK = Color::FromBytes(58, 44, 120);

// Pops the card in on "open"; on "close" shrinks it away and then hides the panel.
std::shared_ptr<AnimatorController> PanelController() {
  // Built on the first call and then handed to both panels, so a change to these clips shows in
  // the snapshot and the delete panel alike.
  static std::shared_ptr<AnimatorController> controller = [] {
    auto open = AnimationClip::Create("Open", 0.3f, false);
    // The track finds its target by name, so it must match the "Card" that PanelRoot creates. The
    // scale overshoots to 1.06 before settling at 1.0, which gives the pop.
    open->AddTrack("Card", "scale")
        .Key(0.0f, 0.55f, Interpolation::Smooth)
        .Key(0.18f, 1.06f, Interpolation::Smooth)
        .Key(0.3f, 1.0f, Interpolation::Smooth);
    auto shown = AnimationClip::Create("Shown", 0.1f, true);
    // A looping clip with a single key, which holds the card at full size for as long as the panel
    // stays open.
    shown->AddTrack("Card", "scale").Key(0.0f, 1.0f);
    auto close = AnimationClip::Create("Close", 0.24f, false);
    close->AddTrack("Card", "scale")
        .Key(0.0f, 1.0f, Interpolation::Smooth)
        .Key(0.08f, 1.05f, Interpolation::Smooth)
        .Key(0.24f, 0.3f, Interpolation::Smooth);
    // Fires on the last key, when the card is down to 0.3 of its size. The handler is named by a
    // string, so renaming it elsewhere without changing this line would leave the panel unhidden
    // after closing.
    close->AddEvent(0.24f, "OnFinishCloseAnimation");
    auto c = AnimatorController::Create();
    c->AddTrigger("open");
    c->AddTrigger("close");
    c->AddState("Open", open);
    c->AddState("Shown", shown);
    c->AddState("Close", close);
    // Starting from any state lets "close" cut the opening short, and lets "open" bring back a
    // card that is still shrinking.
    c->AddTransition(AnimatorController::ANY_STATE, "Open").WhenTrigger("open");
    c->AddTransition(AnimatorController::ANY_STATE, "Close").WhenTrigger("close");
    // An exit time of 1.0 is the full length of the clip, so Shown takes over after 0.3 seconds
    // without a trigger. Close has no such transition and stays put until a trigger arrives.
    c->AddTransition("Open", "Shown").WithExitTime(1.0f);
    c->SetDefaultState("Open");
    return c;
  }();
  return controller;
}

// A slow breath of the save button, so it invites a tap until the drawing is saved.
std::shared_ptr<AnimatorController> PulseController() {
  static std::shared_ptr<AnimatorController> controller = [] {
    auto pulse = AnimationClip::Create("Pulse", 1.4f, true);
    // The first and last keys are equal, so the loop restarts without a jump.
    pulse->AddTrack("", "scale")
        .Key(0.0f, 1.0f, Interpolation::Smooth)
        .Key(0.7f, 1.07f, Interpolation::Smooth)
        .Key(1.4f, 1.0f, Interpolation::Smooth);
    auto c = AnimatorController::Create();
    c->AddState("Pulse", pulse);
    return c;
  }();
  return controller;
}

// A hidden, animated panel root stretched over canvas with a veil and a card called "Card".
GameObject* PanelRoot(Transform* canvas, const std::string& name, Vector2 cardSize, Image*& card) {
  RectTransform* root = Kit::Stretch(Kit::Node(canvas, name));
  Kit::Dim(root, 0.6f);
  // The card is handed back through the reference parameter, because callers place their content
  // on it while the root carries the components.
  card = Kit::Panel(root, "Card", "UI/Panel", {0.5f, 0.5f}, {0, 0}, cardSize);
  card->raycastTarget = true;  // taps on the card stay on the panel
  root->GetGameObject()->AddComponent<Animator>()->SetController(PanelController());
  return root->GetGameObject();
}

Button* Round(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos,
              std::function<void()> onClick) {
  Button* b = Kit::IconButton(parent, name, sprite, {0.5f, 0.5f}, pos, 1.0f, std::move(onClick));
  AudioPrefabs::AddClickSound(b);
  return b;
}

// The off-screen rig the share copy is drawn with: the localised frame picture filling a square
// target, the drawing on its white sheet. Seen by its own camera only; inactive between copies.
void FramingRig(SnapShotPanel* panel) {
  GameObject* camera = GameObject::Create("ShareFrameCamera");
  // Placed far to the side, away from the page images, which are centred on the origin by default.
  camera->GetTransform()->SetPosition({-1000.0f, 0.0f, -10.0f});
  auto* cam = camera->AddComponent<Camera>();
  // The camera draws into this texture and not to the screen. The panel later reads the same
  // texture, so both must keep pointing to one object.
  cam->targetTexture =
      RenderTexture::Create(SnapshotPrefabs::SHARE_TARGET_SIZE, SnapshotPrefabs::SHARE_TARGET_SIZE);
  cam->cullingMask = 0;  // no strokes or page: only its canvas
  cam->backgroundColor = Color::White();
  cam->depth = -50.0f;

  GameObject* canvasGo = GameObject::CreateWith<RectTransform>("ShareFrameCanvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 10.0f;
  canvas->SetScaleFactor(1.0f);  // canvas units are target pixels
  // Stretched over the whole canvas, so its corners, which MakeShareCopy measures, span the full
  // 1080 x 1080 target.
  RectTransform* frame = Kit::Stretch(Kit::Node(canvasGo->GetTransform(), "Frame"));
  auto* background = frame->GetGameObject()->AddComponent<Image>();
  background->color = Color::White();  // a plain sheet when no frame picture is loaded
  background->raycastTarget = false;
  background->GetGameObject()->AddComponent<Korrin::Localization::LocalizeImage>()->SetId(
      Korrin::Localization::LocalizationSpritesIds::ShareDrawBackground);
  // The frame picture's sheet spans 100..980 x 88..868 of its 1080 pixels (from the top).
  RectTransform* pictureRt = Kit::Node(frame, "Picture", {0.5f, 0.5f}, {0, 62}, {860, 750});
  // The sheet's middle is (88 + 868) / 2 = 478 from the top, and 540 - 478 = 62 above the centre
  // of the target. A size of 860 x 750 inside the 880 x 780 sheet leaves 10 pixels free at the
  // left and right and 15 above and below.
  auto* picture = pictureRt->GetGameObject()->AddComponent<Image>();
  // The drawing is fitted inside that box without distortion, so a different shape leaves more of
  // the sheet showing.
  picture->preserveAspect = true;
  picture->raycastTarget = false;

  panel->_embeedCamera = cam;
  panel->_canvasEmbed = canvas;
  panel->_rectransForm = frame;
  panel->_imageToEmbeed = picture;
  panel->_renderTexture = cam->targetTexture;
  // SetFramingActive switches the camera and the canvas together, so both must start out inactive.
  camera->SetActive(false);
  canvasGo->SetActive(false);
}

}  // namespace

Screenshoot* SnapshotPrefabs::Capture(GameObject* host, RectTransform* area) {
  auto* shot = host->AddComponent<Screenshoot>();
  shot->rt = area;
  return shot;
}

Button* SnapshotPrefabs::SnapshotButton(Transform* parent, Vector2 anchor, Vector2 pos) {
  Button* b = Kit::IconButton(parent, "SnapshotButton", "ArtGames/Snapshot/Camera", anchor, pos, 1.0f, [] {
    // The instance is looked up at each tap, so the button may be built before the Screenshoot
    // exists. Until then a tap does nothing.
    if (Screenshoot::Instance) Screenshoot::Instance->Capture();
  });
  AudioPrefabs::AddClickSound(b);
  return b;
}

Button* SnapshotPrefabs::DeleteButton(Transform* parent, Vector2 anchor, Vector2 pos,
                                      PanelAnimation* deletePanel) {
  Button* b = Kit::IconButton(parent, "DeleteButton", "ArtGames/Snapshot/Delete", anchor, pos, 1.0f,
                              [panel = Ref<PanelAnimation>(deletePanel)] {
                                // With a null deletePanel the button still works as a widget, but
                                // its tap has no effect.
                                if (panel) panel->ShowPanel();
                              });
  AudioPrefabs::AddClickSound(b);
  return b;
}

SnapshotPanelParts SnapshotPrefabs::SnapshotPanel(Transform* canvas) {
  SnapshotPanelParts parts;
  Image* card = nullptr;
  GameObject* root = PanelRoot(canvas, "SnapshotPanel", {1420, 1010}, card);
  parts.animation = root->AddComponent<PanelAnimation>();
  parts.panel = root->AddComponent<SnapShotPanel>();
  SnapShotPanel* panel = parts.panel;
  panel->_animationPanel = parts.animation;
  Transform* c = card->GetTransform();

  // The frame covers y from -295 to 465 on a card that reaches from -505 to 505. That leaves the
  // strip below it for the buttons at y -395.
  Image* frame = Kit::Panel(c, "Frame", "ArtGames/Snapshot/PhotoFrame", {0.5f, 0.5f}, {0, 85}, {1240, 760});
  frame->raycastTarget = false;
  RectTransform* pictureRt = Kit::Stretch(Kit::Node(frame->GetTransform(), "Picture"));
  // On a stretched node the size is relative to the parent, so the picture is 96 smaller than the
  // frame each way: 1144 x 664.
  pictureRt->SetSizeDelta({-96, -96});
  parts.picture = pictureRt->GetGameObject()->AddComponent<Image>();
  parts.picture->preserveAspect = true;
  parts.picture->raycastTarget = false;
  panel->_snapShot = parts.picture;

  Ref<SnapShotPanel> self(panel);
  parts.save = Round(c, "Save", "ArtGames/Snapshot/Save", {-130, -395}, [self] {
    if (self) self->SavePicture();
  });
  // SnapShotPanel looks up this Animator on the button itself, to stop the pulse after a save and
  // start it again at the next showing.
  parts.save->GetGameObject()->AddComponent<Animator>()->SetController(PulseController());
  panel->_saveBtn = parts.save;
  Image* saved =
      Kit::Picture(parts.save->GetTransform(), "Saved", "ArtGames/Snapshot/Saved", {1, 1}, {-14, -14}, 0.9f);
  panel->_saveDisableObject = saved->GetGameObject();
  RectTransform* blocker = Kit::Stretch(Kit::Node(parts.save->GetTransform(), "Blocker"));
  auto* blockerImage = blocker->GetGameObject()->AddComponent<Image>();
  // Clear but still a raycast target: it can't be seen, yet it catches taps meant for the button
  // underneath.
  blockerImage->color = Color::Clear();
  blockerImage->raycastTarget = true;
  panel->_blockerButton = blocker->GetGameObject();

  parts.share = Round(c, "Share", "ArtGames/Snapshot/Share", {130, -395}, [self] {
    if (self) self->Share();
  });
  panel->_shareBtn = parts.share;
  // The position is 50 in from the card's top right corner at (710, 505).
  parts.close = Round(c, "Close", "UI/Close", {660, 455}, [anim = Ref<PanelAnimation>(parts.animation)] {
    if (anim) anim->CloseAnimation();
  });

  // The message that goes with a shared drawing, read from this (invisible) label.
  Text* message = Kit::Label(c, "ShareMessage", "", 10, Color::Clear(), {0.5f, 0.5f}, {0, 0}, {10, 10});
  message->GetGameObject()->AddComponent<Korrin::Localization::LocalizeText>()->SetId(
      Korrin::Localization::LocalizationIds::ShareDrawMessage);
  parts.sharer = root->AddComponent<Korrin::UI::Share>();
  parts.sharer->textTranslation = message;
  panel->_share = parts.sharer;

  ParentalControl* control = ParentalPrefabs::Gate("ShareGate");
  GameObject* gate = control->GetGameObject();
  parts.gate = gate->AddComponent<ParentalShare>();
  parts.gate->shareComponent = parts.sharer;
  // The gate's own object is also the panel it controls, so ParentalShare and ParentalControl sit
  // side by side on it.
  parts.gate->parentalPanel = gate;
  // Registers the ParentalShare as the control's only response. Without this the gate would have
  // nothing to report its outcome to.
  control->_responses = {Ref<ParentalResponses>(parts.gate)};
  panel->_parental = parts.gate;

  FramingRig(panel);
  // Must follow FramingRig, which is what fills _embeedCamera.
  parts.frameCamera = panel->_embeedCamera.Get();
  root->SetActive(false);
  return parts;
}

DeletePanelParts SnapshotPrefabs::DeletePanel(Transform* canvas) {
  DeletePanelParts parts;
  Image* card = nullptr;
  GameObject* root = PanelRoot(canvas, "DeletePanel", {940, 640}, card);
  parts.animation = root->AddComponent<PanelAnimation>();
  Transform* c = card->GetTransform();
  Kit::Picture(c, "Bin", "ArtGames/Snapshot/EraseArt", {0.5f, 0.5f}, {0, 150}, 0.9f);
  Text* title = Kit::Label(c, "Title", "Erase this drawing?", 64, INK, {0.5f, 0.5f}, {0, -10}, {800, 110});
  title->GetGameObject()->AddComponent<Korrin::Localization::LocalizeText>()->SetId(
      Korrin::Localization::LocalizationIds::EraseDrawing);
  Ref<PanelAnimation> anim(parts.animation);
  parts.accept = Round(c, "Accept", "ArtGames/Snapshot/Accept", {-150, -185}, [anim] {
    // The drawing is deleted at the tap, before the closing animation starts. Without a manager
    // nothing is deleted, but the panel still closes.
    if (PaintDrawManager::Instance) PaintDrawManager::Instance->DeleteDraw();
    if (anim) anim->CloseAnimation();
  });
  parts.cancel = Round(c, "Cancel", "ArtGames/Snapshot/Cancel", {150, -185}, [anim] {
    if (anim) anim->CloseAnimation();
  });
  root->SetActive(false);
  return parts;
}

PageImagesParts SnapshotPrefabs::PageImages(const DrawingRig& rig, Vector2 pageSize, Vector3 centre) {
  PageImagesParts parts;
  GameObject* page = GameObject::Create("PageImages");
  page->GetTransform()->SetPosition(centre);
  // Makes both images children of the page, so they sit at centre without a position of their own.
  auto image = [page](const char* name, int order) {
    GameObject* go = GameObject::Create(name, page->GetTransform());
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sortingOrder = order;
    return r;
  };
  // The order -10 is below the -5 of the last drawing, so the last drawing covers the original
  // wherever it is opaque.
  parts.original = image("OriginalImage", ORIGINAL_ORDER);
  parts.last = image("LastImage", LAST_ORDER);
  parts.manager = page->AddComponent<PaintDrawManager>();
  parts.manager->_originalImage = parts.original;
  parts.manager->_lastImage = parts.last;
  parts.manager->_drawArea = rig.area;
  // Nothing is scaled here. The size is only passed on, and the renderers have no sprite until the
  // manager sets one.
  parts.manager->pageSize = pageSize;
  return parts;
}

}  // namespace Merrowind::ArtGames
