// The colouring game's category carousel and picture gallery, and the decorating game's
// gallery: a swipe area with a paged row of cards, arrows and dots, the back button and a touch
// blocker that holds taps once a choice is made. A chosen picture opens its drawing screen.
#include <algorithm>
#include <memory>
#include <string>

#include "Core/Scripts/Canvas/CanvasReference.h"
#include "Core/Scripts/Canvas/ClickBlocker.h"
#include "Core/Scripts/Carrousel/CarrouselSlide.h"
#include "Core/Scripts/Carrousel/PointSelector.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Gallery/CarrouselDrawGalleryItem.h"
#include "Games/ArtGames/Gallery/CarrouselDraws.h"
#include "Games/ArtGames/Gallery/CarrouselGallery.h"
#include "Games/ArtGames/Gallery/CategoryItem.h"
#include "Games/ArtGames/Gallery/CategoryListData.h"
#include "Games/ArtGames/Gallery/DrawItemGallery.h"
#include "Games/ArtGames/Gallery/GalleryManager.h"
#include "Games/ArtGames/Gallery/GalleryModule.h"
#include "Games/ArtGames/Gallery/SelectCatecory.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "Services/Localization/LocalizationManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind {
namespace {

using namespace engine;
using namespace Merrowind::ArtGames;

const std::string CATEGORIES_SCENE = "Pintar";
const std::string COLOURING_GALLERY_SCENE = "PintarGallery";
const std::string COLOURING_SCENE = "PintarDraw";
const std::string DECOR_GALLERY_SCENE = "Decorar";
const std::string DECOR_SCENE = "DecorarDraw";

/// Carousel units to canvas units for each screen (the carousels work in 1280-wide units).
constexpr float CATEGORY_SCALE = 1.2f;
constexpr float GALLERY_SCALE = 1.4f;
/// A category card and a picture slot, carousel units.
constexpr Vector2 CATEGORY_CARD{520.0f, 560.0f};
constexpr Vector2 SLOT{320.0f, 236.0f};
constexpr Vector2 SLOT_PITCH{350.0f, 262.0f};
constexpr int COLUMNS = 3;
/// The white sheet inside a frame, carousel units.
constexpr Vector2 SHEET{270.0f, 187.0f};
const Color NAME_EDGE = Color::FromBytes(150, 64, 10);

// How much taller than the reference the canvas is: tablets keep the reference width, so the
// cards can grow into the extra height (up to 30 %).
float TallScreenGrowth() {
  const float w = static_cast<float>(Screen::GetWidth()), h = static_cast<float>(Screen::GetHeight());
  if (w <= 0.0f || h <= 0.0f || w / h > 1.7f) return 1.0f;
  return std::clamp(Kit::REFERENCE.x * h / w / Kit::REFERENCE.y, 1.0f, 1.3f);
}

// Squash and spring of a tapped card; it rests at scale 1 until then.
std::shared_ptr<AnimatorController> ClickController() {
  auto idle = AnimationClip::Create("Idle", 0.1f, false);
  idle->AddTrack("", "scale").Key(0.0f, 1.0f).Key(0.1f, 1.0f);
  auto click = AnimationClip::Create("Click", 0.4f, false);
  click->AddTrack("", "scale")
      .Key(0.0f, 1.0f)
      .Key(0.1f, 0.9f, Interpolation::Smooth)
      .Key(0.25f, 1.08f, Interpolation::Smooth)
      .Key(0.4f, 1.0f, Interpolation::Smooth);
  auto controller = AnimatorController::Create();
  controller->AddTrigger(CategoryItem::CLICKANIM);
  controller->AddState("Idle", idle);
  controller->AddState("Click", click);
  controller->AddTransition(AnimatorController::ANY_STATE, "Click").WhenTrigger(CategoryItem::CLICKANIM);
  return controller;
}

Animator* DormantAnimator(GameObject* go) {
  auto* anim = go->AddComponent<Animator>();
  anim->SetController(ClickController());
  anim->SetEnabled(false);  // woken by the first tap
  return anim;
}

// A picture slot the screen fills later, kept in proportion and transparent to taps.
Image* EmptyPicture(Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
  RectTransform* rt = Kit::Node(parent, name, {0.5f, 0.5f}, pos, size);
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

struct Screen {
  Transform* canvas = nullptr;
  RectTransform* safeArea = nullptr;
  RectTransform* swipeArea = nullptr;
  SceneManagerController* scenes = nullptr;
  ClickBlocker* blocker = nullptr;
  Button* back = nullptr;
};

// Background, swipe area, safe area with the back button, and the touch blocker on top.
Screen Frame(const std::string& background, const std::string& gameName, const std::string& nextScene) {
  Screen s;
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  canvasObject->AddComponent<CanvasReference>();
  s.canvas = canvasObject->GetTransform();
  Kit::Background(s.canvas, background);

  // Drags anywhere page the carousel; the cards sit inside the swipe area so a drag that starts
  // on one still reaches it.
  s.swipeArea = Kit::Stretch(Kit::Node(s.canvas, "SwipeArea"));
  s.swipeArea->GetGameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);
  s.swipeArea->GetGameObject()->AddComponent<CarrouselSlide>()->threshHold = 120.0f;

  s.safeArea = Kit::Stretch(Kit::Node(s.canvas, "SafeArea"));
  s.safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = s.safeArea;
  s.scenes = Kit::GameFlow(s.safeArea, gameName);
  s.scenes->_nextScene = nextScene;
  if (Transform* back = s.safeArea->GetTransform()->Find("Back"))
    s.back = back->GetGameObject()->GetComponent<Button>();

  RectTransform* veil = Kit::Stretch(Kit::Node(s.canvas, "ClickBlocker"));
  veil->GetGameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);
  s.blocker = s.canvas->GetGameObject()->AddComponent<ClickBlocker>();
  s.blocker->blocker = veil->GetGameObject();
  veil->GetGameObject()->SetActive(false);
  return s;
}

// The arrows flank the dots at the bottom of the safe area.
template <class TCarrousel>
void Paging(Screen& s, TCarrousel* carrousel, float arrowX) {
  Button* previous = Kit::IconButton(s.safeArea, "Previous", "GameSelection/Previous", {0.5f, 0.0f},
                                     {-arrowX, 95}, 0.8f, {});
  Button* next =
      Kit::IconButton(s.safeArea, "Next", "GameSelection/Next", {0.5f, 0.0f}, {arrowX, 95}, 0.8f, {});
  AudioPrefabs::AddClickSound(previous);
  AudioPrefabs::AddClickSound(next);
  carrousel->previous = previous;
  carrousel->next = next;

  RectTransform* dots = Kit::Node(s.safeArea, "Dots", {0.5f, 0.0f}, {0, 95}, {2.0f * arrowX - 200.0f, 64});
  auto* row = dots->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 14.0f;
  row->childAlignment = TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  auto* selector = dots->GetGameObject()->AddComponent<PointSelector>();
  selector->_prefab = &Kit::PageDot;
  carrousel->_pointSelector = selector;
  carrousel->_carrouselSlider = s.swipeArea->GetGameObject()->GetComponent<CarrouselSlide>();
}

// One category page: the card (tinted by selection), the picture and the name on its band.
GameObject* CategoryPage(Transform* parent) {
  RectTransform* rt = Kit::Node(parent, "Category", {0.5f, 0.5f}, {}, CATEGORY_CARD);
  GameObject* go = rt->GetGameObject();
  RectTransform* card = Kit::Stretch(Kit::Node(rt, "Card"));
  auto* hit = card->GetGameObject()->AddComponent<Image>();
  hit->color = Color(1, 1, 1, 0);
  auto* button = card->GetGameObject()->AddComponent<Button>();
  button->targetGraphic = hit;
  AudioPrefabs::AddClickSound(button);
  Image* background = Kit::Panel(card, "Background", "Gallery/CategoryCard", {0.5f, 0.5f}, {}, CATEGORY_CARD);
  background->raycastTarget = false;
  Image* picture = EmptyPicture(card, "Picture", {0, 36}, {330, 330});
  Text* name = Kit::Label(card, "Name", "", 54, Color::White(), {0.5f, 0.5f}, {0, -193}, {420, 70});
  auto* outline = name->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = NAME_EDGE;
  outline->effectDistance = {2.5f, -2.5f};

  auto* item = go->AddComponent<CategoryItem>();
  item->_galleryImage = picture;
  item->_galleryName = name;
  item->_backgroundImage = background;
  item->_btn = button;
  item->_anim = DormantAnimator(card->GetGameObject());
  return go;
}

void BuildColouringCategories() {
  CategoryListData::RegisterReader();
  Screen s = Frame("Gallery/Background", "Pintar", COLOURING_GALLERY_SCENE);

  RectTransform* viewport =
      Kit::Node(s.swipeArea, "Viewport", {0.5f, 0.5f}, {0, 10}, {1280, CATEGORY_CARD.y});
  const float categoryScale = CATEGORY_SCALE * TallScreenGrowth();
  viewport->SetLocalScale({categoryScale, categoryScale, 1.0f});
  RectTransform* container = Kit::Node(viewport, "Pages", {0.5f, 0.5f}, {}, {0, 0});
  auto* carrousel = container->GetGameObject()->AddComponent<CarrouselGallery>();
  carrousel->_carrouselItem = &CategoryPage;
  Paging(s, carrousel, 500.0f);

  auto* manager = GameObject::Create("SelectCatecory")->AddComponent<SelectCatecory>();
  manager->_carrousel = carrousel;
  manager->GalleryModule = GalleryModule::ForKind("Paint");
  manager->GalleryModule->NeedLoadLastGallery = true;
  manager->_categories = Resources::Load<CategoryListData>(CategoryListData::PATH);
  manager->_blockClicker = s.blocker;
}

// One gallery page template per frame art: six slots in three columns and two rows.
Prefab PicturePage(const std::string& frame) {
  return [frame](Transform* parent) {
    RectTransform* rt =
        Kit::Node(parent, "Pictures", {0.5f, 0.5f}, {}, {CarrouselDraws::PAGE_WIDTH, 2 * SLOT_PITCH.y});
    GameObject* go = rt->GetGameObject();
    auto* page = go->AddComponent<CarrouselDrawGalleryItem>();
    for (int i = 0; i < 6; ++i) {
      const float x = (static_cast<float>(i % COLUMNS) - (COLUMNS - 1) * 0.5f) * SLOT_PITCH.x;
      const float y = (i < COLUMNS ? 0.5f : -0.5f) * SLOT_PITCH.y;
      RectTransform* slot = Kit::Node(rt, "Slot" + std::to_string(i), {0.5f, 0.5f}, {x, y}, SLOT);
      Image* mat = Kit::Panel(slot, "Frame", frame, {0.5f, 0.5f}, {}, SLOT);
      auto* button = slot->GetGameObject()->AddComponent<Button>();
      button->targetGraphic = mat;
      AudioPrefabs::AddClickSound(button);
      Image* picture = EmptyPicture(slot, "Picture", {0, 2}, SHEET);
      auto* item = slot->GetGameObject()->AddComponent<DrawItemGallery>();
      item->_drawImage = picture;
      item->Btn = button;
      item->_anim = DormantAnimator(slot->GetGameObject());
      page->Items.push_back(item);
    }
    return go;
  };
}

// The category's name on a ribbon over the pictures, when it has one to show.
void Title(Screen& s, CategoryIds id) {
  auto* loc = Korrin::Localization::LocalizationManager::Instance;
  if (!loc || id == CategoryIds::Decoring) return;
  Image* ribbon = Kit::Panel(s.safeArea, "Title", "Gallery/Ribbon", {0.5f, 1.0f}, {0, -88}, {560, 114});
  ribbon->raycastTarget = false;
  Text* name =
      Kit::Label(ribbon->GetTransform(), "Name", loc->FindTextForId(std::string(CategoryIdsName(id))), 58,
                 Color::White(), {0.5f, 0.5f}, {0, 8}, {440, 80});
  auto* outline = name->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = NAME_EDGE;
  outline->effectDistance = {2.5f, -2.5f};
}

void BuildGallery(const std::string& background, const std::string& frame, const std::string& gameName,
                  const std::string& drawScene, const std::string& backScene,
                  const std::shared_ptr<GalleryModule>& module, const std::shared_ptr<DrawModule>& draws) {
  Screen s = Frame(background, gameName, drawScene);
  if (!backScene.empty()) s.scenes->_backScene = backScene;

  // The window shows one page; the next slides in from beyond its edge.
  RectTransform* viewport = Kit::Node(s.swipeArea, "Viewport", {0.5f, 0.5f}, {0, -24},
                                      {CarrouselDraws::PAGE_WIDTH + 60.0f, 2 * SLOT_PITCH.y + 60.0f});
  // The three columns must stay inside the reference width, so pictures grow less than cards.
  const float galleryScale = GALLERY_SCALE * std::min(1.15f, TallScreenGrowth());
  viewport->SetLocalScale({galleryScale, galleryScale, 1.0f});
  viewport->GetGameObject()->AddComponent<RectMask2D>();
  RectTransform* container = Kit::Node(viewport, "Pages", {0.5f, 0.5f}, {}, {0, 0});
  auto* carrousel = container->GetGameObject()->AddComponent<CarrouselDraws>();
  carrousel->_carrouselItem = PicturePage(frame);
  Paging(s, carrousel, 560.0f);

  auto* manager = GameObject::Create("GalleryManager")->AddComponent<GalleryManager>();
  manager->_carrousel = carrousel;
  manager->galleryModule = module;
  manager->drawModule = draws;
  manager->_blockClicker = s.blocker;
  // Leaving through back forgets the page: the next gallery opened starts at its beginning.
  if (s.back) s.back->onClick.Add([manager] { manager->CleanLastPage(); });
  if (module->NeedLoadLastGallery) module->LoadLastGallery();
  Title(s, module->idSelected);
}

void BuildColouringGallery() {
  auto module = GalleryModule::ForKind("Paint");
  module->NeedLoadLastGallery = true;
  BuildGallery("Gallery/Background", "Gallery/Frame", "Pintar", COLOURING_SCENE, CATEGORIES_SCENE, module,
               DrawModule::ForMode("Paint"));
}

void BuildDecorGallery() {
  auto module = GalleryModule::ForKind("Decorar");
  module->NeedLoadLastGallery = false;
  module->idSelected = CategoryIds::Decoring;
  BuildGallery("Gallery/DecorBackground", "Gallery/DecorFrame", "Decorar", DECOR_SCENE, "", module,
               DrawModule::ForMode("Decorar"));
}

}  // namespace

PANDELBY_SCENE(CATEGORIES_SCENE, BuildColouringCategories);
PANDELBY_SCENE(COLOURING_GALLERY_SCENE, BuildColouringGallery);
PANDELBY_SCENE(DECOR_GALLERY_SCENE, BuildDecorGallery);

}  // namespace Merrowind
