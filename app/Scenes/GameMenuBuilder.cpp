#include "Scenes/GameMenuBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/Audio/ButtonTriggerSound.h"
#include "Core/Scripts/Carrousel/CarrouselSlide.h"
#include "Core/Scripts/Carrousel/PointSelector.h"
#include "Core/Scripts/GameSelection/CarrouselGames.h"
#include "Core/Scripts/GameSelection/CarrouselGamesItem.h"
#include "Core/Scripts/GameSelection/GameCatalog.h"
#include "Core/Scripts/GameSelection/SelectGameButton.h"
#include "Core/Scripts/GameSelection/SelectionMenu.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/Localization/LocalizeImage.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

using namespace engine;
using Korrin::Localization::LocalizationSpritesIds;
using Korrin::Localization::LocalizeImage;

namespace {

constexpr float PAGE = CarrouselGames::PAGE_WIDTH;
constexpr Vector2 VIEWPORT{PAGE, 420.0f};
/// Seconds of the tutorial's wait before the slide back, and of the slide itself.
constexpr float TUTORIAL_WAIT = 1.6f;
constexpr float SLIDE_BACK = 1.5f;

Image* LocalizedPicture(Transform* parent, const std::string& name, LocalizationSpritesIds id, Vector2 pos,
                        Vector2 size) {
  RectTransform* rt = Kit::Node(parent, name, {0.5f, 0.5f}, pos, size);
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  auto* localizer = rt->GetGameObject()->AddComponent<LocalizeImage>();
  localizer->SetId(id);
  return image;
}

// One button slot: the card, the title under it and the "new" badge on its corner.
using ButtonList = std::shared_ptr<std::vector<Ref<Button>>>;

// filled: how many slots of the page hold a game; they are centred on the page.
SelectGameButton* Slot(Transform* page, int k, int filled, const ButtonList& allButtons, SelectionMenu* menu) {
  const float x = (static_cast<float>(k) - static_cast<float>(filled - 1) / 2.0f) * GameMenuBuilder::SLOT_PITCH;
  const float y = 40.0f + (k % 2 == 0 ? 12.0f : -12.0f);  // a gentle up-and-down along the row
  RectTransform* slot = Kit::Node(page, "Slot" + std::to_string(k), {0.5f, 0.5f}, {x, y},
                                  {GameMenuBuilder::CARD_SIZE, GameMenuBuilder::CARD_SIZE});
  RectTransform* card = Kit::Stretch(Kit::Node(slot, "Game"));
  GameObject* go = card->GetGameObject();
  auto* image = go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = image;
  auto* select = go->AddComponent<SelectGameButton>();
  select->_btnImage = image;
  select->_btn = button;
  Image* title = LocalizedPicture(card, "Title", LocalizationSpritesIds::Game_Title_Letras, {0, -172},
                                  {300.0f, 84.0f});
  select->_localizer = title->GetGameObject()->GetComponent<LocalizeImage>();
  Image* badge = LocalizedPicture(card, "New", LocalizationSpritesIds::NewIcon, {96, 112}, {150.0f, 80.0f});
  select->_newImage = badge;
  go->SetActive(false);  // shown by its page once it has a game

  AudioPrefabs::AddClickSound(button);
  allButtons->push_back(button);
  // Bound like the scene's own callbacks: they run before the played flag and the page are stored.
  button->onClick.Add([select, allButtons, menu] {
    if (menu->IsChangingScene()) return;
    menu->OnChangeScene();
    // One tap starts one game: the other buttons stop taking taps (and marking games played).
    for (const Ref<Button>& other : *allButtons)
      if (other && other.Get() != select->Btn()) other->interactable = false;
    select->HideBannerOnTheNextGame();
    select->ChangeSceneTo();
  });
  return select;
}

}  // namespace

SelectionMenu* GameMenuBuilder::Build(Transform* canvas, Transform* safeArea) {
  const auto groups = GameCatalog::Pages(GameCatalog::Playable(GameCatalog::SandboxRequested()),
                                         GameCatalog::SLOTS_PER_PAGE);
  const int pages = static_cast<int>(groups.size());

  // Drags anywhere on the screen page the carousel; the pages sit inside the swipe area so a
  // drag that starts on a card still reaches it.
  RectTransform* swipeArea = Kit::Stretch(Kit::Node(canvas, "SwipeArea"));
  auto* catcher = swipeArea->GetGameObject()->AddComponent<Image>();
  catcher->color = Color(1, 1, 1, 0);
  auto* slide = swipeArea->GetGameObject()->AddComponent<CarrouselSlide>();
  slide->threshHold = 120.0f;

  RectTransform* viewport = Kit::Node(swipeArea, "Viewport", {0.5f, 0.5f}, {0, -40}, VIEWPORT);
  viewport->SetLocalScale({UNIT_SCALE, UNIT_SCALE, 1.0f});

  // The flower bed: reaches a page past both ends so wide screens never see its edge.
  RectTransform* layer = Kit::Node(viewport, "FlowerLayer", {0.5f, 0.5f}, {}, {0, 0});
  Image* bed = Kit::Panel(layer, "Bed", "GameSelection/FlowerBed", {0.5f, 0.5f}, {}, {PAGE * (pages + 2), 200});
  bed->type = Image::Type::Tiled;
  bed->raycastTarget = false;
  bed->GetRectTransform()->SetPivot({0.0f, 0.5f});
  bed->GetRectTransform()->SetAnchoredPosition({-PAGE, -96.0f});

  RectTransform* container = Kit::Node(viewport, "Pages", {0.5f, 0.5f}, {}, {0, 0});
  auto* carrousel = container->GetGameObject()->AddComponent<CarrouselGames>();
  carrousel->TimeToGoInitial = SLIDE_BACK;
  carrousel->_backgroundTransform = layer;
  carrousel->_backgroundRt = layer;
  carrousel->_carrouselSlider = slide;

  GameObject* menuObject = GameObject::Create("SelectionMenu");
  auto* menu = menuObject->AddComponent<SelectionMenu>();
  auto buttons = std::make_shared<std::vector<Ref<Button>>>();
  menu->_carrousel = carrousel;
  menu->gameDataGroups = groups;
  for (int i = 0; i < pages; ++i) {
    RectTransform* pageRt = Kit::Node(container, "Page" + std::to_string(i), {0.5f, 0.5f},
                                      {PAGE * static_cast<float>(i) + CarrouselGames::FIRST_PAGE_X, 0.0f}, VIEWPORT);
    auto* page = pageRt->GetGameObject()->AddComponent<CarrouselGamesItem>();
    const int filled = static_cast<int>(groups[static_cast<size_t>(i)].gameDataList.size());
    for (int k = 0; k < GameCatalog::SLOTS_PER_PAGE; ++k) page->Items.push_back(Slot(pageRt, k, filled, buttons, menu));
    menu->carrouselPages.push_back(page);
  }

  // The arrows flank the dots, clear of the cards on every screen shape.
  Button* previous = Kit::IconButton(safeArea, "Previous", "GameSelection/Previous", {0.5f, 0.0f}, {-430, 95}, 0.8f, {});
  Button* next = Kit::IconButton(safeArea, "Next", "GameSelection/Next", {0.5f, 0.0f}, {430, 95}, 0.8f, {});
  AudioPrefabs::AddClickSound(previous);
  AudioPrefabs::AddClickSound(next);
  carrousel->previous = previous;
  carrousel->next = next;

  RectTransform* dots = Kit::Node(safeArea, "Dots", {0.5f, 0.0f}, {0, 95}, {600, 64});
  auto* row = dots->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 18.0f;
  row->childAlignment = TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  auto* selector = dots->GetGameObject()->AddComponent<PointSelector>();
  selector->_prefab = &Kit::PageDot;
  carrousel->_pointSelector = selector;

  // The first visit of a launch: from the last page back to the first, swipes held meanwhile.
  GameObject* tutorialObject = GameObject::Create("SwipeTutorial", canvas);
  auto* tutorial = tutorialObject->AddComponent<TutorialController>();
  tutorial->type = TypeTutorial::SwipeMenu;
  tutorial->timeToAppear = TUTORIAL_WAIT;
  tutorial->_carrouselMove = carrousel;
  tutorial->_carrouselSlide = slide;
  tutorialObject->SetActive(false);
  menu->_tutorialController = tutorial;
  return menu;
}

}  // namespace Merrowind
