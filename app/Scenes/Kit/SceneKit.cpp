/*
 * Builds the canvases, pictures, labels and buttons that scenes are assembled from. Node creates
 * the rect under nearly all of them; Picture and Panel add an image to it, and the button helpers
 * add a Button to that image. Each helper attaches its result to the given parent and returns a
 * raw pointer for further set-up. GameFlow goes further, pairing a scene manager and its timer
 * with a back button.
 */
#include "Scenes/Kit/SceneKit.h"

#include "Core/Scripts/Canvas/CanvasRegule.h"
#include "Core/Audio/ButtonTriggerSound.h"
#include "Core/Scripts/Carrousel/PointSlider.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/CoverFit.h"
#include "Scenes/ServicePrefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind::Kit {

using namespace engine;

GameObject* Canvas(const std::string& name, int sortingOrder, bool fitTablets) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = REFERENCE;
  // A match of 1 scales by screen height alone: the canvas keeps the reference height and its
  // width follows the screen's shape, so side content should be anchored to the edges.
  scaler->matchWidthOrHeight = 1.0f;
  if (fitTablets) go->AddComponent<CanvasRegule>();
  return go;
}

RectTransform* Node(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = static_cast<RectTransform*>(go->GetTransform());
  // With both anchors on one point the size delta is the actual size, and pos is measured from
  // that point of the parent.
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Opposite corner anchors with a zero delta make the rect follow its parent's size. This replaces
// the anchor, position and size Node gave it.
RectTransform* Stretch(RectTransform* rt) {
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 pos,
               float scale) {
  RectTransform* rt = Node(parent, name, anchor, pos);
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->raycastTarget = false;
  // The native size has to be written before it is scaled: a 200x100 sprite at 0.8 ends up 160x80.
  // The sprite must therefore be assigned first.
  image->SetNativeSize();
  rt->SetSizeDelta(rt->GetSizeDelta() * scale);
  return image;
}

Image* Panel(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 pos,
             Vector2 size) {
  RectTransform* rt = Node(parent, name, anchor, pos, size);
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  // Slicing keeps the sprite's borders unstretched, so one small sprite can serve panels of many
  // sizes.
  image->type = Image::Type::Sliced;
  return image;
}

Image* Background(Transform* canvas, const std::string& sprite) {
  Image* image = Picture(canvas, "Background", sprite, {0.5f, 0.5f}, {});
  Vector2 size = image->GetRectTransform()->GetSizeDelta();
  // The proportions come from the size Picture has just set, so they must be read before CoverFit
  // resizes the rect. A zero height falls back to 16:9 instead of dividing by zero.
  image->GetGameObject()->AddComponent<CoverFit>()->aspect = size.y > 0 ? size.x / size.y : 16.0f / 9.0f;
  return image;
}

Image* Dim(Transform* parent, float alpha) {
  RectTransform* rt = Stretch(Node(parent, "Dim"));
  // No sprite: a plain filled rectangle, the cheapest thing to draw over the whole screen.
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->color = Color(0.05f, 0.08f, 0.2f, alpha);
  // Takes the taps that land on it, so controls drawn beneath do not receive them.
  image->raycastTarget = true;
  return image;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
            Vector2 anchor, Vector2 pos, Vector2 box, bool bold) {
  RectTransform* rt = Node(parent, name, anchor, pos, box);
  auto* label = rt->GetGameObject()->AddComponent<Text>();
  label->text = text;
  label->font = bold ? "Fonts/Andika-Bold" : "Fonts/Andika-Regular";
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = TextAnchor::MiddleCenter;
  label->resizeTextForBestFit = true;
  // Best fit shrinks long text down to half the requested size, rounded down: 45 may drop to 22.
  // Text never grows past fontSize.
  label->resizeTextMinSize = fontSize / 2;
  label->resizeTextMaxSize = fontSize;
  label->raycastTarget = false;
  return label;
}

Button* TextButton(Transform* parent, const std::string& name, const std::string& sprite, const std::string& label,
                   Vector2 anchor, Vector2 pos, Vector2 size, std::function<void()> onClick) {
  Image* image = Panel(parent, name, sprite, anchor, pos, size);
  auto* button = image->GetGameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  // An empty callback is not registered, so callers can pass {} and add their own listeners later.
  if (onClick) button->onClick.Add(std::move(onClick));
  // The text scales with the button: a height of 100 gives font size 42 in a box 80 high, raised
  // by 4. The box is 60 narrower than the button, so size.x must be greater than 60.
  Text* text = Label(image->GetTransform(), "Label", label, static_cast<int>(size.y * 0.42f), Color::White(), {0.5f, 0.5f},
                     {0, size.y * 0.04f}, {size.x - 60.0f, size.y * 0.8f});
  auto* outline = text->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = Color(0, 0, 0, 0.35f);
  outline->effectDistance = {2.5f, -2.5f};
  return button;
}

Button* IconButton(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 pos,
                   float scale, std::function<void()> onClick) {
  Image* image = Picture(parent, name, sprite, anchor, pos, scale);
  // Picture switches raycasts off, so without this line the button would get no taps.
  image->raycastTarget = true;
  auto* button = image->GetGameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  if (onClick) button->onClick.Add(std::move(onClick));
  return button;
}

// Has the form PointSelector's _prefab takes: given a parent, it returns a new dot. The 64x64 rect
// fixes the spacing in a layout row, whatever the size of the two sprites.
GameObject* PageDot(Transform* parent) {
  RectTransform* rt = Node(parent, "Dot", {0.5f, 0.5f}, {}, {64, 64});
  auto* dot = rt->GetGameObject()->AddComponent<PointSlider>();
  // Both states sit on the same centre, and PointSlider gets a pointer to each.
  dot->_onImage = Picture(rt, "On", "GameSelection/DotOn", {0.5f, 0.5f}, {}, 1.0f);
  dot->_offImage = Picture(rt, "Off", "GameSelection/DotOff", {0.5f, 0.5f}, {}, 1.0f);
  return rt->GetGameObject();
}

SceneManagerController* GameFlow(Transform* parent, const std::string& gameName) {
  // Created without a parent, so the manager is not part of the UI tree that holds the back
  // button.
  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;  // the scene opens the curtain it came in through
  scenes->_backScene = "MainMenu";
  auto* timer = flow->AddComponent<TimeController>();
  timer->GameName = gameName;
  scenes->timer = timer;
  ServicePrefabs::AdsHook(flow->GetTransform());  // each opening counts towards the paced interstitials
  // The callback keeps a raw pointer to the manager, so the manager has to live as long as the
  // button can be pressed.
  Button* back = IconButton(parent, "Back", "GameSelection/Previous", {0.0f, 1.0f}, {110, -110}, 0.8f,
                            [scenes] { scenes->ChangeBack(); });
  AudioPrefabs::AddClickSound(back);
  return scenes;
}

}  // namespace Merrowind::Kit
