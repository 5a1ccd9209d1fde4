/*
 * Builds the bars of a drawing screen in code, for colour tools or for stickers. Each builder
 * first adds the controller to the manager's object, then makes a bottom container for the strip
 * and a side container for the eraser, and hands the controller the parents and prefab functions
 * it needs to fill them. Content goes under a container's "Slide" child, the part its animator
 * moves. The strip view, its probe and ToolBarSlider depend on each other: the slider takes its
 * page size from the strip's direct parent.
 */
#include "Games/ArtGames/Toolbars/ToolbarPrefabs.h"

#include <string>

#include "Core/Audio/ButtonTriggerSound.h"
#include "Core/Audio/TriggerSoundConfig.h"
#include "Core/Interactables/ToggleButton.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/ToolData.h"
#include "Games/ArtGames/Toolbars/DrawToolManagerUI.h"
#include "Games/ArtGames/Toolbars/TestSizze.h"
#include "Games/ArtGames/Toolbars/ToolBarSlider.h"
#include "Games/ArtGames/Toolbars/ToolSelector.h"
#include "Games/ArtGames/Toolbars/ToolUI.h"
#include "Games/ArtGames/Toolbars/ToolbarButtonSlide.h"
#include "Games/ArtGames/Toolbars/ToolsBar.h"
#include "Games/ArtGames/Toolbars/ToolsColors.h"
#include "Games/ArtGames/Toolbars/ToolsContainer.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

using namespace engine;

namespace {

// Sizes, canvas units.
constexpr Vector2 COLOUR_BUTTON{100.0f, 240.0f};
// Ten and a half buttons show, so a cut button at the edge says there is more.
constexpr float COLOUR_SPACING = 109.0f;
// Cards 160 wide at a step of 176 leave gaps of 16; the 1144-unit view shows six and a half of
// them.
constexpr Vector2 STICKER_BUTTON{160.0f, 200.0f};
constexpr float STICKER_SPACING = 176.0f;
constexpr Vector2 SELECTOR{250.0f, 100.0f};
constexpr float SELECTOR_SPACING = 140.0f;
// From the tray's end to an arrow's centre. The view gives up twice this at each end, which leaves
// the arrow centred in its gap.
constexpr float ARROW_INSET = 64.0f;
constexpr float STRIP_WIDTH = 1400.0f;
// Seconds of a container's slide.
constexpr float SLIDE_SECONDS = 0.25f;

std::shared_ptr<Sprite> Art(const std::string& name) { return Resources::Load<Sprite>(ToolbarPrefabs::ART + name); }

void ToolPickSound(Button* button) {
  auto* trigger = button->GetGameObject()->AddComponent<ButtonTriggerSound>();
  trigger->_sound = TriggerSoundConfig::Load(std::string(ToolbarPrefabs::ART) + "Sounds/ToolPick");
}

Image* Layer(RectTransform* parent, const std::string& name) {
  RectTransform* rt = Kit::Stretch(Kit::Node(parent, name));
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->preserveAspect = true;
  image->raycastTarget = name == "Back";  // one target per button
  return image;
}

// Slides the "Slide" child to hidden and back on the "show" flag; starts in sight.
std::shared_ptr<AnimatorController> ContainerController(Vector2 hidden) {
  // Both clips last SLIDE_SECONDS and move the child named "Slide", so the container's own
  // anchored position stays as laid out.
  auto show = AnimationClip::Create("Show", SLIDE_SECONDS);
  show->AddTrack("Slide", "anchoredPosition").Key(0.0f, hidden, Interpolation::Smooth).Key(SLIDE_SECONDS, Vector2{});
  auto hide = AnimationClip::Create("Hide", SLIDE_SECONDS);
  hide->AddTrack("Slide", "anchoredPosition").Key(0.0f, Vector2{}, Interpolation::Smooth).Key(SLIDE_SECONDS, hidden);
  auto shown = AnimationClip::Create("Shown", 0.1f);
  shown->AddTrack("Slide", "anchoredPosition").Key(0.0f, Vector2{});
  auto c = AnimatorController::Create();
  // The flag starts true to agree with the default state Shown; starting false would slide the
  // bars away at once.
  c->AddBool(ToolsContainer::SHOW, true);
  c->AddState("Shown", shown);
  c->AddState("Show", show);
  c->AddState("Hide", hide);
  c->SetDefaultState("Shown");
  c->AddTransition("Shown", "Hide").WhenBool(ToolsContainer::SHOW, false);
  // No transition leads back to Shown. After the first return the machine rests in Show, so Show
  // needs its own way to Hide.
  c->AddTransition("Show", "Hide").WhenBool(ToolsContainer::SHOW, false);
  c->AddTransition("Hide", "Show").WhenBool(ToolsContainer::SHOW, true);
  return c;
}

// A container anchored at anchor (its pivot there too) whose content slides by hidden to go.
ToolsContainer* Container(Transform* canvas, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                          Vector2 hidden, RectTransform*& slide) {
  RectTransform* rt = Kit::Node(canvas, name, anchor, pos, size);
  rt->SetPivot(anchor);
  // The position is set again once the pivot is final, so pos is the offset between the
  // container's pivot and the same point of the canvas.
  rt->SetAnchoredPosition(pos);
  // Returned through the reference parameter: whatever the caller puts under this child slides
  // with the bar.
  slide = Kit::Stretch(Kit::Node(rt, "Slide"));
  rt->GetGameObject()->AddComponent<Animator>()->SetController(ContainerController(hidden));
  return rt->GetGameObject()->AddComponent<ToolsContainer>();
}

// The strip view between two arrows, and the arrows.
void StripView(RectTransform* slide, ToolbarParts& parts) {
  Kit::Panel(slide, "Tray", std::string(ToolbarPrefabs::ART) + "Tray", {0.5f, 0.0f}, {0, 70}, {STRIP_WIDTH, 150})
      ->raycastTarget = false;
  // 1400 - 4 * 64 gives a view 1144 wide; at the colour step of 109 that is about 10.5 buttons.
  RectTransform* view = Kit::Node(slide, "View", {0.5f, 0.0f}, {0, 0}, {STRIP_WIDTH - 2 * 2 * ARROW_INSET, 250});
  view->SetPivot({0.5f, 0.0f});
  view->SetAnchoredPosition({0, 0});
  view->GetGameObject()->AddComponent<RectMask2D>();
  // ToolBarSlider looks for this probe on the strip's parent to get the page size, and up the
  // hierarchy to turn drag pixels into canvas units.
  view->GetGameObject()->AddComponent<TestSizze>();
  // A drag that starts between buttons still pages the strip.
  view->GetGameObject()->AddComponent<Image>()->color = Color::Clear();
  parts.stripView = view;
  for (bool right : {false, true}) {
    // The centres land at -636 and 636, each 64 beyond the view's edge at 572.
    const float x = (right ? 1.0f : -1.0f) * (STRIP_WIDTH / 2 - ARROW_INSET);
    Button* arrow = Kit::IconButton(slide, right ? "Next" : "Previous",
                                    std::string(ToolbarPrefabs::ART) + (right ? "ArrowRight" : "ArrowLeft"),
                                    {0.5f, 0.0f}, {x, 82}, 1.0f, nullptr);
    // The direction is read at the click, not in Awake, so it can be set after the component is
    // added.
    arrow->GetGameObject()->AddComponent<ToolbarButtonSlide>()->_right = right;
    AudioPrefabs::AddClickSound(arrow);
    (right ? parts.nextArrow : parts.previousArrow) = arrow;
  }
}

// The eraser: a two-state button, pressed while the eraser is current.
void Eraser(RectTransform* parent, Vector2 anchor, Vector2 pos, DrawToolManagerUI* ui, ToolbarParts& parts) {
  Button* button = Kit::IconButton(parent, "Eraser", std::string(ToolbarPrefabs::ART) + "EraserUp", anchor, pos,
                                   1.0f, nullptr);
  auto* toggle = button->GetGameObject()->AddComponent<ToggleButton>();
  toggle->TurnImage = Art("EraserDown");
  toggle->OffImage = Art("EraserUp");
  toggle->SetButtonState(false);
  Ref<DrawToolManagerUI> target = ui;
  // The click tests the Ref before using it, so an empty one is ignored.
  button->onClick.Add([target] {
    if (target) target->EraserButtonPress();
  });
  ToolPickSound(button);
  parts.eraserButton = button;
  parts.eraserToggle = toggle;
  // The controller needs the toggle to show the eraser pressed or released, since the click itself
  // doesn't change the picture here.
  ui->_eraserBtn = toggle;
}

DrawToolManagerUI* Controller(DrawToolManager* manager, std::shared_ptr<ToolData> eraser, CanvasGroup* stamps) {
  auto* ui = manager->GetGameObject()->AddComponent<DrawToolManagerUI>();
  ui->_toolEraserData = std::move(eraser);
  ui->stampsCanvasGroup = stamps;
  return ui;
}

}  // namespace

// Keeps the input order, which becomes the strip order, and drops null entries and types without a
// picture name. Crayon, null, Borrador, Pincel gives two tools, with art names starting "Crayon"
// and "Brush".
std::vector<std::shared_ptr<ToolData>> ToolbarPrefabs::ColourTools(const std::vector<std::shared_ptr<ToolData>>& tools) {
  std::vector<std::shared_ptr<ToolData>> out;
  for (const auto& data : tools) {
    if (!data) continue;
    const char* name = data->_type == EnumTools::Crayon  ? "Crayon"
                       : data->_type == EnumTools::Lapiz ? "Pencil"
                       : data->_type == EnumTools::Pincel ? "Brush"
                                                          : nullptr;
    if (!name) continue;
    // The sprites go into a copy, so the caller's ToolData keeps its own.
    auto copy = std::make_shared<ToolData>(*data);
    copy->_spriteBack = Art(std::string(name) + "Back");
    copy->_spriteFront = Art(std::string(name) + "Front");
    copy->_spriteToolSelectorBack = Art(std::string(name) + "SelectorBack");
    copy->_spriteToolSelectorFront = Art(std::string(name) + "SelectorFront");
    out.push_back(std::move(copy));
  }
  return out;
}

// Returns the first eraser entry itself, not a copy, or null when the list has none.
std::shared_ptr<ToolData> ToolbarPrefabs::EraserOf(const std::vector<std::shared_ptr<ToolData>>& tools) {
  for (const auto& data : tools)
    if (data && data->_type == EnumTools::Borrador) return data;
  return nullptr;
}

std::shared_ptr<ToolData> ToolbarPrefabs::StickerTool() {
  auto data = std::make_shared<ToolData>();
  data->_type = EnumTools::Sticker;
  data->_spriteBack = Art("StickerCard");
  return data;
}

namespace {
// A tinted back, a front picture and a silent button with the tool-pick sound, as a T.
template <class T>
GameObject* PictureButton(Transform* parent, const char* name, Vector2 anchor, Vector2 size, Vector2 pivot) {
  RectTransform* rt = Kit::Node(parent, name, anchor, {0, 0}, size);
  rt->SetPivot(pivot);
  GameObject* go = rt->GetGameObject();
  Image* back = Layer(rt, "Back");
  Image* front = Layer(rt, "Front");
  // Added before T because ToolPicture::Awake searches the object for a button while _btn is
  // empty.
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = back;
  // The button's own transition is off, leaving the back picture's colour to SetColor.
  button->transition = Selectable::Transition::None;
  auto* picture = go->AddComponent<T>();
  picture->_imageBaseColor = back;
  picture->_imageWithLines = front;
  picture->_btn = button;
  ToolPickSound(button);
  return go;
}
}  // namespace

GameObject* ToolbarPrefabs::ColourButton(Transform* parent) {
  // The pivot is at the foot, so ToolUI's heights place the button's lower edge: 25 below the
  // parent's bottom while waiting, level with it when chosen.
  return PictureButton<ToolUI>(parent, "ToolUI", {0, 0}, COLOUR_BUTTON, {0.5f, 0.0f});
}

GameObject* ToolbarPrefabs::StickerButton(Transform* parent) {
  GameObject* go = ColourButton(parent);
  auto* rt = static_cast<RectTransform*>(go->GetTransform());
  rt->SetSizeDelta(STICKER_BUTTON);
  // The card sits in the top of the button; the sticker on the card.
  auto* tool = go->GetComponent<ToolUI>();
  for (Image* image : {tool->_imageBaseColor.Get(), tool->_imageWithLines.Get()}) {
    RectTransform* r = image->GetRectTransform();
    r->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    r->SetPivot({0.5f, 1.0f});
    // The card is 160 square and the sticker 118.4; moving the sticker down by (160 - 118.4) / 2 =
    // 20.8 centres it on the card.
    const float side = image == tool->_imageBaseColor.Get() ? STICKER_BUTTON.x : STICKER_BUTTON.x * 0.74f;
    r->SetSizeDelta({side, side});
    r->SetAnchoredPosition({0, -(STICKER_BUTTON.x - side) / 2});
  }
  return go;
}

GameObject* ToolbarPrefabs::Strip(Transform* parent, float spacing) {
  GameObject* go = GameObject::CreateWith<RectTransform>("ToolsBar", parent);
  auto* rt = static_cast<RectTransform*>(go->GetTransform());
  // Pinned to the view's left edge at full height, so x = 0 is the first page and paging forward
  // makes x negative. A strip 1635 wide in the 1144 view can go to -491.
  rt->SetAnchors({0, 0}, {0, 1});
  rt->SetPivot({0, 0.5f});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  go->AddComponent<ToolBarSlider>();
  go->AddComponent<ToolsBar>()->spacing = spacing;
  return go;
}

GameObject* ToolbarPrefabs::Selector(Transform* parent) {
  // The pivot is on the right edge: at x = 65 a waiting selector has 65 of its 250 units past the
  // column's edge, while a chosen one shows whole.
  return PictureButton<ToolSelector>(parent, "ToolSelector", {1, 1}, SELECTOR, {1.0f, 0.5f});
}

ToolbarParts ToolbarPrefabs::ColourBars(Transform* canvas, DrawToolManager* manager,
                                        std::vector<std::shared_ptr<ToolData>> colourTools,
                                        std::shared_ptr<ToolData> eraser, CanvasGroup* stamps) {
  ToolbarParts parts;
  DrawToolManagerUI* ui = parts.ui = Controller(manager, std::move(eraser), stamps);
  ui->UseLines = true;
  ui->_colors = ToolsColors::LoadDefault();
  ui->_toolsData = std::move(colourTools);

  RectTransform* slide = nullptr;
  // Shifted left by half the side width, which centres the strip in the space beside the side
  // column.
  parts.stripContainer = Container(canvas, "StripContainer", {0.5f, 0.0f}, {-SIDE_WIDTH / 2, 0},
                                   {STRIP_WIDTH, STRIP_HEIGHT}, {0, -STRIP_HEIGHT - 20}, slide);
  // Must run before the next Container call, which points slide at the side container's child.
  StripView(slide, parts);

  parts.sideContainer = Container(canvas, "SideContainer", {1.0f, 0.5f}, {0, 40}, {SIDE_WIDTH, 760},
                                  {SIDE_WIDTH + 90, 0}, slide);
  Image* rack = Kit::Panel(slide, "Rack", std::string(ART) + "Rack", {1.0f, 1.0f}, {0, 0}, {150, 3 * SELECTOR_SPACING + 40});
  rack->raycastTarget = false;
  rack->GetRectTransform()->SetPivot({1.0f, 1.0f});
  // Comes to 0. With selector centres at -90, -230 and -370, the 460-high rack reaches 90 beyond
  // the first and the last.
  rack->GetRectTransform()->SetAnchoredPosition({0, -90 + SELECTOR_SPACING / 2 + 20});
  parts.selectorColumn = Kit::Node(slide, "Selectors", {1.0f, 1.0f}, {0, -90}, {SIDE_WIDTH, 3 * SELECTOR_SPACING});
  parts.selectorColumn->SetPivot({1.0f, 1.0f});
  parts.selectorColumn->SetAnchoredPosition({0, -90});
  Eraser(slide, {0.5f, 0.0f}, {10, 130}, ui, parts);

  ui->_toolBarParent = parts.stripView;
  ui->_toolSelectorParent = parts.selectorColumn;
  ui->selectorSpacing = SELECTOR_SPACING;
  // A prefab function receives only the parent, so the step between buttons is fixed in the
  // lambda.
  ui->_toolbarPrefab = [](Transform* p) { return Strip(p, COLOUR_SPACING); };
  ui->_toolUiPrefab = [](Transform* p) { return ColourButton(p); };
  ui->_toolSelectorPrefab = [](Transform* p) { return Selector(p); };
  return parts;
}

ToolbarParts ToolbarPrefabs::StickerBars(Transform* canvas, DrawToolManager* manager,
                                         std::shared_ptr<ToolData> eraser, CanvasGroup* stamps) {
  ToolbarParts parts;
  DrawToolManagerUI* ui = parts.ui = Controller(manager, std::move(eraser), stamps);
  ui->UseLines = false;
  // One strip serves all stickers. No selector parent or prefab is set, in keeping with UseLines
  // being false.
  ui->_toolsData = {StickerTool()};

  RectTransform* slide = nullptr;
  parts.stripContainer = Container(canvas, "StripContainer", {0.5f, 0.0f}, {-SIDE_WIDTH / 2, 0},
                                   {STRIP_WIDTH, STRIP_HEIGHT}, {0, -STRIP_HEIGHT - 20}, slide);
  StripView(slide, parts);
  // Holds only the eraser, so it sits in the bottom corner at the strip's height.
  parts.sideContainer = Container(canvas, "SideContainer", {1.0f, 0.0f}, {0, 0}, {SIDE_WIDTH, STRIP_HEIGHT},
                                  {SIDE_WIDTH + 90, 0}, slide);
  Eraser(slide, {0.5f, 0.0f}, {0, 110}, ui, parts);

  ui->_toolBarParent = parts.stripView;
  ui->_toolbarPrefab = [](Transform* p) { return Strip(p, STICKER_SPACING); };
  ui->_toolUiPrefab = [](Transform* p) { return StickerButton(p); };
  return parts;
}

}  // namespace Merrowind::ArtGames
