/*
 * Runs pointer input through the whole UI path: fed events, raycasts against canvases, and the
 * handlers that components implement. Tests place boxes on a 1280 x 720 screen, feed presses,
 * moves and releases, and step the world, which is when the events are processed. Recorder,
 * Draggable and DropTarget write what they receive to a shared log, whose order is compared. Other
 * tests ask for the topmost hit directly, without any input. Buttons, toggles, masks, canvas
 * groups and text links are tested on the same base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/IRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// Shared by the handler classes below and emptied in the fixture's constructor, so no entries
// carry over from one test to the next.
std::vector<std::string> g_log;

// Logs every pointer event it gets as "<object>.<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
  bool destroyOnClick = false;
  void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
  void OnPointerExit(PointerEventData&) override { Log("Exit"); }
  void OnPointerDown(PointerEventData&) override { Log("Down"); }
  void OnPointerUp(PointerEventData&) override { Log("Up"); }
  void OnPointerClick(PointerEventData& e) override {
    Log("Click");
    // Kept so that a test can tell a single click from a double one, which the log entry does not
    // show.
    clicks = e.clickCount;
    if (destroyOnClick) Destroy(GetGameObject());
  }
  int clicks = 0;

private:
  void Log(const char* what) { g_log.push_back(GetName() + "." + what); }
};

// A draggable piece: logs the drag events and follows the pointer.
class Draggable : public Component,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
  void OnInitializePotentialDrag(PointerEventData&) override { g_log.push_back(GetName() + ".InitDrag"); }
  void OnBeginDrag(PointerEventData&) override { g_log.push_back(GetName() + ".BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    g_log.push_back(GetName() + ".Drag");
    // The cast holds only for objects whose transform is a RectTransform, such as those made by
    // Box.
    auto* rt = static_cast<RectTransform*>(GetTransform());
    // Adds the movement since the last event, so the piece keeps its offset from the pointer
    // rather than jumping to it.
    rt->SetAnchoredPosition(rt->GetAnchoredPosition() + e.delta);
  }
  void OnEndDrag(PointerEventData&) override { g_log.push_back(GetName() + ".EndDrag"); }
  void OnPointerDown(PointerEventData&) override { g_log.push_back(GetName() + ".Down"); }
  void OnPointerUp(PointerEventData&) override { g_log.push_back(GetName() + ".Up"); }
  void OnPointerClick(PointerEventData&) override { g_log.push_back(GetName() + ".Click"); }
};

class DropTarget : public Component, public IDropHandler {
public:
  void OnDrop(PointerEventData& e) override {
    // The dragged object can be null, so it is tested before its name is read.
    g_log.push_back(GetName() + ".Drop(" + (e.pointerDrag ? e.pointerDrag->GetName() : "?") + ")");
  }
};

// A 1280 x 720 screen with a canvas at scale 1, the Input and EventSystem systems registered.
class Events : public ::testing::Test {
protected:
  // Input is static and outlives the world, so it is reset here as well as in the destructor. Both
  // Input and Display get the same size, because Send flips y against a height of 720.
  Events() {
    g_log.clear();
    Input::Reset();
    Input::SetScreenSize(1280, 720);
    Display::SetSize(1280, 720);
    // Runs in the input phase of every Step. Events given to Send therefore have no effect until
    // the next Step, and several sent before it are handled in that one frame.
    world.AddSystem(Phase::Input, [] {
      Input::BeginFrame();
      EventSystem::Process();
    });
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = UI::CreateCanvas("Canvas");
  }
  ~Events() override { Input::Reset(); }
  // An image at screen rect r (origin bottom-left) under parent.
  Image* Box(const std::string& name, Transform* parent, Rect r) {
    GameObject* go = UI::CreateObject(name, parent ? parent : canvas->GetTransform());
    auto* rt = static_cast<RectTransform*>(go->GetTransform());
    // With both anchors on one point, the size delta is the box's full size, and the pivot at the
    // bottom left makes the position its lower-left corner.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(r.Size());
    // Positions are given in screen pixels; nested boxes are placed relative to the canvas.
    rt->SetPosition(Vector3(r.x, r.y, 0));
    return go->AddComponent<Image>();
  }
  // Window pixels are y-down; these helpers take screen points (y up) and convert.
  void Send(InputEvent::Type type, float x, float y, int id = -1) {
    // A point at y = 150 is fed as 720 - 150 = 570. The default id -1 acts as a mouse, which goes
    // on hovering after a release; ids from 0 are fingers, which leave when lifted.
    Input::Feed({type, id, 0, x, 720 - y, {}});
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
  // Press and release fall in separate frames, so a tap takes two Steps.
  void Tap(float x, float y, int id = -1) {
    Send(InputEvent::Type::PointerDown, x, y, id);
    Step();
    Send(InputEvent::Type::PointerUp, x, y, id);
    Step();
  }
  // Asks the event system directly, so no input is fed and no handlers run. Hits come front to
  // back, which makes the first one the topmost; null means nothing was hit.
  GameObject* TopHit(float x, float y) {
    PointerEventData d;
    d.position = {x, y};
    std::vector<RaycastResult> hits;
    events->RaycastAll(d, hits);
    return hits.empty() ? nullptr : hits[0].gameObject.Get();
  }

  World world;
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Events, HoverPressReleaseAndLeave) {
  Box("Button", nullptr, {100, 100, 200, 100})->GetGameObject()->AddComponent<Recorder>();
  Send(InputEvent::Type::PointerMove, 150, 150);
  Step();
  EXPECT_EQ(g_log, (Log{"Button.Enter"}));
  Tap(150, 150);
  // The pointer was already over the button, so the press brings no second Enter, and the release
  // brings no Exit.
  EXPECT_EQ(g_log, (Log{"Button.Enter", "Button.Down", "Button.Up", "Button.Click"}));
  g_log.clear();
  Send(InputEvent::Type::PointerMove, 500, 500);
  Step();
  EXPECT_EQ(g_log, (Log{"Button.Exit"}));
}

TEST_F(Events, ReleaseElsewhereIsNoClick) {
  Box("Button", nullptr, {100, 100, 200, 100})->GetGameObject()->AddComponent<Recorder>();
  events->pixelDragThreshold = 10;
  Send(InputEvent::Type::PointerDown, 150, 150);
  Step();
  // Move and release are fed before one Step, so the pointer leaves and lets go within the same
  // frame.
  Send(InputEvent::Type::PointerMove, 600, 600);
  Send(InputEvent::Type::PointerUp, 600, 600);
  Step(2);
  // Up still goes to the object that took the press, although the pointer has left it. There is no
  // Click because the release happened elsewhere.
  EXPECT_EQ(g_log, (Log{"Button.Enter", "Button.Down", "Button.Exit", "Button.Up"}));
}

TEST_F(Events, EventsBubbleToTheNearestHandler) {
  Image* parent = Box("Card", nullptr, {100, 100, 300, 300});
  parent->GetGameObject()->AddComponent<Recorder>();
  Box("Picture", parent->GetTransform(), {150, 150, 100, 100});  // no handlers of its own
  Tap(200, 200, 0);
  // The hit is on Picture, but each event climbs to Card, the nearest parent with a handler. The
  // tap uses finger 0, so lifting it also ends the hover with an Exit.
  EXPECT_EQ(g_log, (Log{"Card.Enter", "Card.Down", "Card.Up", "Card.Click", "Card.Exit"}));
}

TEST_F(Events, DragPastTheThresholdDropsBeforeEndingAndDoesNotClick) {
  Box("Slot", nullptr, {600, 100, 200, 200})->GetGameObject()->AddComponent<DropTarget>();
  Image* piece = Box("Piece", nullptr, {100, 100, 100, 100});
  piece->GetGameObject()->AddComponent<Draggable>();
  auto* group = piece->GetGameObject()->AddComponent<CanvasGroup>();
  Send(InputEvent::Type::PointerDown, 150, 150, 0);
  Step();
  // The press announces a possible drag at once; BeginDrag waits until the pointer has moved far
  // enough.
  EXPECT_EQ(g_log, (Log{"Piece.Down", "Piece.InitDrag"}));
  // A move of (5, 2) is about 5.4 pixels long.
  Send(InputEvent::Type::PointerMove, 155, 152, 0);  // under the threshold
  Step();
  EXPECT_EQ(g_log.size(), 2u);
  group->blocksRaycasts = false;  // as a dragged piece does, so the slot is found under it
  Send(InputEvent::Type::PointerMove, 400, 150, 0);
  Step();
  EXPECT_EQ(g_log, (Log{"Piece.Down", "Piece.InitDrag", "Piece.BeginDrag", "Piece.Drag"}));
  // The piece moves by the last step alone, 400 - 155 = 245, and not by the 250 pixels since the
  // press.
  EXPECT_NEAR(piece->GetTransform()->GetPosition().x, 100 + 245,
              1e-3f);  // moves before the drag began do not count
  Send(InputEvent::Type::PointerMove, 700, 150, 0);
  Step();
  g_log.clear();
  Send(InputEvent::Type::PointerUp, 700, 150, 0);
  Step();
  // The target gets the drop before the piece hears that the drag has ended, so it can still act
  // on a piece in mid-drag. Draggable also handles clicks, so a click would show up in this log.
  EXPECT_EQ(g_log, (Log{"Slot.Drop(Piece)", "Piece.EndDrag", "Piece.Up"}));
}

TEST_F(Events, DragThresholdIsSettableAndDragsLetGoOfPressedButtons) {
  events->pixelDragThreshold = 50;
  Image* list = Box("List", nullptr, {0, 0, 800, 400});
  list->GetGameObject()->AddComponent<Draggable>();
  // Item handles presses but not drags, and List, its parent, handles drags. One press thus has
  // two receivers: Item for the press itself and List for the possible drag.
  Box("Item", list->GetTransform(), {100, 100, 200, 100})->GetGameObject()->AddComponent<Recorder>();
  Send(InputEvent::Type::PointerDown, 150, 150);
  Step();
  // The pointer is 40 pixels from the press here, under the threshold of 50; the later move to 210
  // makes it 60.
  Send(InputEvent::Type::PointerMove, 190, 150);
  Step();
  EXPECT_EQ(TopHit(190, 150)->GetName(), "Item");
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "List.BeginDrag"), 0);
  Send(InputEvent::Type::PointerMove, 210, 150);
  Step();
  // The item took the press; the list's drag takes over and the item gets its pointer-up at once.
  EXPECT_EQ(g_log,
            (Log{"Item.Enter", "Item.Down", "List.InitDrag", "List.BeginDrag", "Item.Up", "List.Drag"}));
  g_log.clear();
  Send(InputEvent::Type::PointerUp, 210, 150);
  Step();
  // Item was given its pointer-up when the drag began, so the release adds neither a second Up nor
  // a Click for it.
  EXPECT_EQ(g_log, (Log{"List.EndDrag"}));
}

TEST_F(Events, AHandlerMayDestroyItsObjectDuringTheClick) {
  Image* b = Box("Popup", nullptr, {100, 100, 100, 100});
  b->GetGameObject()->AddComponent<Recorder>()->destroyOnClick = true;
  // Turns false once the object is really gone, which a raw pointer could not show.
  Ref<GameObject> ref = b->GetGameObject();
  Tap(150, 150);
  EXPECT_EQ(g_log.back(), "Popup.Click");
  EXPECT_FALSE(ref);
  // Goes back to where the popup was. The event system last saw it hovered and pressed, and must
  // cope with its absence without sending it another click.
  Send(InputEvent::Type::PointerMove, 160, 160);
  Tap(160, 160);
  Step();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Popup.Click"), 1);
}

TEST_F(Events, RaycastsGoFrontToBackAcrossCanvases) {
  Canvas* popup = UI::CreateCanvas("Popup");
  // Puts this canvas in front of the fixture's canvas, whose order is left at its default.
  popup->sortingOrder = 10;
  Image* under = Box("Under", nullptr, {0, 0, 400, 400});
  Image* over = Box("Over", nullptr, {0, 0, 200, 200});
  Image* dialog = Box("Dialog", popup->GetTransform(), {100, 100, 200, 200});
  PointerEventData d;
  d.position = {150, 150};
  std::vector<RaycastResult> hits;
  events->RaycastAll(d, hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.Get(), dialog->GetGameObject());
  // Within one canvas the later sibling is in front, so Over comes before Under although both
  // contain the point.
  EXPECT_EQ(hits[1].gameObject.Get(), over->GetGameObject());
  EXPECT_EQ(hits[2].gameObject.Get(), under->GetGameObject());
  // The popup canvas now lies behind the other one but can still be hit: it turns up again below,
  // once the two boxes in front are out of the way.
  popup->sortingOrder = -1;
  EXPECT_EQ(TopHit(150, 150), over->GetGameObject());
  // raycastTarget, inactive objects and disabled graphics take no rays.
  over->raycastTarget = false;
  EXPECT_EQ(TopHit(150, 150), under->GetGameObject());
  under->GetGameObject()->SetActive(false);
  EXPECT_EQ(TopHit(150, 150), dialog->GetGameObject());
  dialog->SetEnabled(false);
  EXPECT_EQ(TopHit(150, 150), nullptr);
}

TEST_F(Events, CameraCanvasesAndOtherRaycastersSortBehindOverlays) {
  GameObject* camGo = GameObject::Create("Cam");
  camGo->GetTransform()->SetPosition({0, 0, -10});
  Camera* cam = camGo->AddComponent<Camera>();
  Canvas* world3d = UI::CreateCanvas("CamCanvas");
  world3d->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  world3d->worldCamera = cam;
  Canvas::UpdateCanvases();
  GameObject* behind = UI::CreateObject("Behind", world3d->GetTransform());
  // Stretched over its whole canvas, so the middle of the screen is sure to hit it.
  UI::Stretch(static_cast<RectTransform*>(behind->GetTransform()));
  behind->AddComponent<Image>();
  // A world raycaster (as physics will be): hits one object everywhere, in front of camera canvases.
  struct WorldRays : IRaycaster {
    GameObject* target = nullptr;
    Camera* cam = nullptr;
    void Raycast(const PointerEventData& d, std::vector<RaycastResult>& out) override {
      RaycastResult r;
      r.gameObject = target;
      r.module = this;
      // The layer above the camera canvas's default puts this hit in front of it, though still
      // behind overlay canvases.
      r.sortingLayer = 1;
      r.screenPosition = d.position;
      out.push_back(r);
    }
    Camera* GetEventCamera() const override { return cam; }
  } rays;
  rays.target = GameObject::Create("Collider");
  rays.cam = cam;
  // The manager is given the address of a local, so it has to be removed again before the test
  // returns.
  RaycasterManager::Add(&rays);
  // (640, 360) is the centre of the screen, where the collider, the stretched image and later the
  // Hud box all overlap.
  EXPECT_EQ(TopHit(640, 360), rays.target);
  Image* hud = Box("Hud", nullptr, {600, 300, 100, 100});
  EXPECT_EQ(TopHit(640, 360), hud->GetGameObject());
  RaycasterManager::Remove(&rays);
  hud->GetGameObject()->SetActive(false);
  EXPECT_EQ(TopHit(640, 360), behind);
}

TEST_F(Events, CanvasGroupsBlockRaysAndStopButtons) {
  // Lies under the panel and records what reaches it, which tells a press that was swallowed from
  // one that passed through.
  Image* floor = Box("Floor", nullptr, {0, 0, 600, 600});
  floor->GetGameObject()->AddComponent<Recorder>();
  Image* panel = Box("Panel", nullptr, {100, 100, 200, 200});
  auto* button = panel->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
  Tap(150, 150);
  EXPECT_EQ(clicks, 1);
  group->interactable = false;  // still hit, so the floor gets nothing, but the button ignores it
  g_log.clear();
  Tap(150, 150);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(g_log.empty());
  EXPECT_FALSE(button->IsInteractable());
  group->interactable = true;
  group->blocksRaycasts = false;  // rays pass through to the floor
  // The same point as before now reaches the floor, so the button's count stays at 1.
  Tap(150, 150);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Floor.Click"), 1);
  // A child group ignoring its parents blocks again.
  Image* inner = Box("Inner", panel->GetTransform(), {120, 120, 50, 50});
  inner->GetGameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  // (130, 130) lies in Inner, whose own group blocks rays even though its parent's does not. (250,
  // 250) is inside the panel but outside Inner, which covers 120 to 170, so it falls through to
  // the floor.
  EXPECT_EQ(TopHit(130, 130), inner->GetGameObject());
  EXPECT_EQ(TopHit(250, 250), floor->GetGameObject());
}

TEST_F(Events, AlphaHitTestMissesTransparentPixels) {
  // Left half opaque, right half transparent.
  std::vector<uint8_t> px(4 * 2 * 4, 255);
  for (int y = 0; y < 2; ++y) {
    // Four bytes make a pixel and offset 3 is its alpha, so this clears columns 2 and 3 in both
    // rows.
    for (int x = 2; x < 4; ++x) px[(y * 4 + x) * 4 + 3] = 0;
  }
  Image* floor = Box("Floor", nullptr, {0, 0, 600, 600});
  Image* shape = Box("Shape", nullptr, {100, 100, 400, 200});
  shape->sprite = Sprite::Create(Texture::FromPixels(4, 2, px.data()));
  // The shape spans x from 100 to 500, so 450 is 350 / 400 = 0.875 of the way across, in the
  // transparent half.
  EXPECT_EQ(TopHit(450, 150), shape->GetGameObject());  // no threshold: the rect counts
  shape->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_EQ(TopHit(150, 150), shape->GetGameObject());
  EXPECT_EQ(TopHit(450, 150), floor->GetGameObject());
  // Sliced, the borders map to the sprite's edges.
  shape->type = Image::Type::Sliced;
  shape->sprite =
      Sprite::Create(Texture::FromPixels(4, 2, px.data()), Rect(0, 0, 4, 2), {0.5f, 0.5f}, 100, {1, 0, 1, 0});
  // One pixel in from the left still falls in the left border and reads the opaque first column;
  // one pixel in from the right reads the transparent last column.
  EXPECT_EQ(TopHit(101, 150), shape->GetGameObject());
  EXPECT_EQ(TopHit(499, 150), floor->GetGameObject());
}

TEST_F(Events, MasksClipRaycasts) {
  Image* window = Box("Window", nullptr, {100, 100, 200, 200});
  window->GetGameObject()->AddComponent<Mask>();
  Image* content = Box("Content", window->GetTransform(), {100, 100, 600, 200});
  // Content spans x from 100 to 700, but the mask on its parent ends at 300. So 250 is a hit,
  // while 500 lies on the content and outside the mask.
  EXPECT_EQ(TopHit(250, 150), content->GetGameObject());
  EXPECT_EQ(TopHit(500, 150), nullptr);  // the part of the content outside the mask
  // Switching the mask off ends the clipping, and the same point hits the content again.
  window->GetComponent<Mask>()->SetEnabled(false);
  EXPECT_EQ(TopHit(500, 150), content->GetGameObject());
}

TEST_F(Events, FingersAreIndependentPointers) {
  Image* a = Box("A", nullptr, {0, 0, 100, 100});
  Image* b = Box("B", nullptr, {500, 0, 100, 100});
  a->GetGameObject()->AddComponent<Recorder>();
  b->GetGameObject()->AddComponent<Recorder>();
  Send(InputEvent::Type::PointerDown, 50, 50, 0);
  // Two fingers go down in one frame, and the log below shows them handled in the order they were
  // fed.
  Send(InputEvent::Type::PointerDown, 550, 50, 1);
  Step();
  // The fingers are lifted in the opposite order, so B has to complete its click while A is still
  // held.
  Send(InputEvent::Type::PointerUp, 550, 50, 1);
  Step();
  Send(InputEvent::Type::PointerUp, 50, 50, 0);
  Step();
  EXPECT_EQ(g_log, (Log{"A.Enter", "A.Down", "B.Enter", "B.Down", "B.Up", "B.Click", "B.Exit", "A.Up",
                        "A.Click", "A.Exit"}));
  // A lifted finger is over nothing, even at the place where it last touched.
  EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

TEST_F(Events, DoubleTapCountsClicks) {
  Recorder* r = Box("B", nullptr, {0, 0, 100, 100})->GetGameObject()->AddComponent<Recorder>();
  Tap(50, 50);
  Tap(50, 50);
  // Each tap takes two frames, about 33 ms, so the second press follows soon enough to count as a
  // double click.
  EXPECT_EQ(r->clicks, 2);
  Step(30);  // half a second later: a new first click
  Tap(50, 50);
  EXPECT_EQ(r->clicks, 1);
}

TEST_F(Events, ButtonTintFollowsHoverAndPress) {
  Image* img = Box("Play", nullptr, {100, 100, 100, 100});
  auto* button = img->GetGameObject()->AddComponent<Button>();
  // Without a fade the tint reaches its new colour within the Step that changes the state, so
  // exact colours can be compared.
  button->colors.fadeDuration = 0;
  button->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
  button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  Step();
  EXPECT_EQ(img->GetFadeTint(), Color::White());
  Send(InputEvent::Type::PointerMove, 150, 150);
  Step();
  EXPECT_EQ(img->GetFadeTint(), Color(0.9f, 0.9f, 0.9f, 1));
  EXPECT_TRUE(events->IsPointerOverGameObject(-1));
  Send(InputEvent::Type::PointerDown, 150, 150);
  Step();
  EXPECT_EQ(img->GetFadeTint(), Color(0.5f, 0.5f, 0.5f, 1));
  Send(InputEvent::Type::PointerUp, 150, 150);
  Step();
  // The pointer is still over the button after the release, so the tint returns to the highlighted
  // colour and not to white.
  EXPECT_EQ(img->GetFadeTint(), Color(0.9f, 0.9f, 0.9f, 1));
  button->interactable = false;
  // The tint follows the interactable flag only when a frame runs.
  Step();
  EXPECT_EQ(img->GetFadeTint(), button->colors.disabledColor);
  // With a fade, the tint gets there over fadeDuration seconds.
  button->interactable = true;
  button->colors.fadeDuration = 0.1f;
  Send(InputEvent::Type::PointerMove, 500, 500);
  Step();
  Step();
  // Two frames are about 0.033 s, a third of the fade, so the tint is still on its way. Ten more
  // take it well past 0.1 s.
  EXPECT_NE(img->GetFadeTint(), Color::White());
  Step(10);
  EXPECT_EQ(img->GetFadeTint(), Color::White());
}

TEST_F(Events, TogglesInAGroupKeepOneOn) {
  GameObject* groupGo = UI::CreateObject("Group", canvas->GetTransform());
  auto* group = groupGo->AddComponent<ToggleGroup>();
  auto makeToggle = [&](const char* name, Rect r) {
    Image* img = Box(name, nullptr, r);
    auto* t = img->GetGameObject()->AddComponent<Toggle>();
    t->group = group;
    return t;
  };
  Toggle* a = makeToggle("A", {0, 0, 100, 100});
  Toggle* b = makeToggle("B", {200, 0, 100, 100});
  Step();  // toggles join the group they were given by their next frame
  // Leaves A as the one that is on, without calling B's listeners.
  b->SetIsOnWithoutNotify(false);
  std::vector<bool> changes;
  // Listens to A alone and counts every change, so it would also catch A being switched off twice.
  a->onValueChanged.Add([&](bool on) { changes.push_back(on); });
  Step();
  // Turning B on makes the group turn A off, and A's listener hears of it.
  Tap(250, 50);
  EXPECT_TRUE(b->IsOn());
  EXPECT_FALSE(a->IsOn());
  Tap(250, 50);  // the one on stays on
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(Events, TextLinksAreFoundUnderThePointer) {
  test::TempAssets assets;
  GameObject* go = UI::CreateObject("Legal", canvas->GetTransform());
  auto* rt = static_cast<RectTransform*>(go->GetTransform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({100, 100});
  rt->SetSizeDelta({600, 60});
  Text* t = go->AddComponent<Text>();
  t->fontSize = 30;
  t->text = "Read the <link=\"terms\">terms</link> now";
  // The comma operator calls GetLinkAt first and drops its result, so the regions are copied out
  // only after a lookup has run on the text.
  auto regions = (t->GetLinkAt({0, 0}, nullptr), t->GetLinkRegions());
  ASSERT_EQ(regions.size(), 1u);
  // Region rectangles are relative to the text's lower-left corner, so its position of (100, 100)
  // is added to get a screen point.
  Vector2 inside = regions[0].rect.Center() + Vector2(100, 100);
  EXPECT_EQ(t->GetLinkAt(inside, nullptr), "terms");
  // Five pixels in from the left edge is over the plain words before the link: inside the text's
  // box, yet no link, which gives an empty string.
  EXPECT_EQ(t->GetLinkAt({105, 145}, nullptr), "");
}
