/*
 * Assembles the letters and numbers scenes in code. Letras and Numbers each call Begin for the
 * canvas and game object, add their own UI and manager, and pass these to the shared Build, which
 * creates the pieces and connects them. Layout and LearningSceneOptions carry what differs, and
 * the counting display comes in through a callback. The order of creation matters, because later
 * siblings on the canvas draw over earlier ones and Build expects the components that Begin added.
 */
#include "Games/Learning/Prefabs/LearningPrefabs.h"

#include <array>
#include <functional>
#include <vector>

#include "Core/Audio/AudioClips.h"
#include "Core/Scripts/Canvas/CanvasReference.h"
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Games/Learning/Core/Scripts/GameSetup.h"
#include "Games/Learning/Core/Scripts/Pickup/AnswerDraggable.h"
#include "Games/Learning/Core/Scripts/Pickup/PickAnswerManager.h"
#include "Games/Learning/Core/Scripts/Sound/SoundController.h"
#include "Games/Learning/Core/Scripts/StageHandler.h"
#include "Games/Learning/Core/Scripts/UI/ButtonAnswer.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/AnswerTextHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Egg.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggData.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Icon.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/IconDisplayHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Star.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/StarsHandler.h"
#include "Games/Learning/Letras/Scripts/LearningLetrasManager.h"
#include "Games/Learning/Letras/Scripts/LetrasUI.h"
#include "Games/Learning/Numbers/Scripts/LearningNumbersManager.h"
#include "Games/Learning/Numbers/Scripts/NumbersUI.h"
#include "Games/Learning/Prefabs/LearningAnimations.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/CelebrationPrefabs.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind::Learning {

using namespace engine;
using Numbers::LetrasUI;
using Numbers::NumbersUI;

namespace {

const Color INK = Color::FromBytes(74, 52, 130);
const Color RIGHT_GREEN = Color::FromBytes(46, 170, 60);
// One colour per button, looked up by button index, so a larger BUTTONS needs more colours here.
const std::array<Color, LearningPrefabs::BUTTONS> BUTTON_COLORS{
    Color::FromBytes(255, 140, 26), Color::FromBytes(47, 140, 240), Color::FromBytes(56, 178, 64),
    Color::FromBytes(232, 76, 150)};
// Each name is part of an asset path: "Dino" with picture 3 loads "Learning/EggDino3", so a new
// egg needs all of its EGG_PICTURES pictures.
const std::array<const char*, 5> EGGS{"Chick", "Dino", "Penguin", "Dragon", "Turtle"};
const std::array<const char*, 7> COUNT_ICONS{"Apple", "Duck", "Star", "Fish", "Butterfly", "Balloon", "Flower"};
/// Egg pictures per egg: the whole egg, three cracks, the peek and the hatched animal.
constexpr int EGG_PICTURES = 6;
/// Size of an answer button and of the drag copy, canvas units.
constexpr float BUTTON_SIZE = 250.0f;
/// Height of the button row's centres above the bottom edge, canvas units.
constexpr float BUTTON_ROW_Y = 190.0f;

/// Where one scene puts its pieces (canvas units from the canvas centre).
struct Layout {
  Vector2 egg;
  // Scales the spot, the picture and its offset together: 0.9 turns the 400 by 480 spot into 360
  // by 432.
  float eggScale;
  Vector2 box;
  // Scales the box picture and the label's area but not the font, so labelSize has to be adjusted
  // along with it.
  float boxScale;
  int labelSize;
};

std::shared_ptr<AudioClip> Clip(const char* path) { return Resources::Load<AudioClip>(path); }

// With play on awake off, the source is silent until something plays it.
AudioSource* QuietSource(GameObject* go) {
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

Text* BoldLabel(Transform* parent, const std::string& name, int size, Color color, Vector2 box) {
  Text* label = Kit::Label(parent, name, "", size, color, {0.5f, 0.5f}, {0, 6}, box);
  label->font = "Fonts/Andika-Bold";
  return label;
}

// A setup given in the options wins, then the data asset, then a default GameSetup, so the result
// is never null and Build can use it unchecked. The reader is registered before the load that may
// need it.
std::shared_ptr<const GameSetup> LoadSetup(const LearningSceneOptions& options) {
  if (options.setup) return options.setup;
  GameSetup::RegisterReader();
  std::shared_ptr<const GameSetup> setup = Resources::Load<GameSetup>(options.setupAsset);
  return setup ? setup : std::make_shared<GameSetup>();
}

void Stars(Transform* parent, StarsHandler* handler, int count) {
  RectTransform* row = Kit::Node(parent, "Stars", {0.5f, 1.0f}, {0, -95}, {count * 120.0f, 120});
  for (int i = 0; i < count; ++i) {
    // Centres the row on its parent: with 5 stars the offsets run from -240 to 240 in steps of
    // 120.
    Image* image = Kit::Picture(row, "Star" + std::to_string(i), "UI/StarEmpty", {0.5f, 0.5f},
                                {(i - (count - 1) * 0.5f) * 120.0f, 0}, 0.82f);
    image->GetGameObject()->AddComponent<Animator>()->SetController(LearningAnimations::Star());
    // Added from left to right, which makes the list order the order in which StarsHandler lights
    // them.
    handler->_stars.emplace_back(image->GetGameObject()->AddComponent<Star>());
  }
}

EggHandler* EggSpot(Transform* parent, Vector2 pos, float scale) {
  RectTransform* spot = Kit::Node(parent, "EggSpot", {0.5f, 0.5f}, pos, {400 * scale, 480 * scale});
  // Starts on the whole first egg, so the spot has a picture before EggHandler changes it.
  Image* egg = Kit::Picture(spot, "Egg", "Learning/EggChick0", {0.5f, 0.5f}, {0, 40 * scale}, scale);
  egg->preserveAspect = true;
  egg->GetGameObject()->AddComponent<Egg>();
  auto* handler = spot->GetGameObject()->AddComponent<EggHandler>();
  handler->_egg = egg->GetGameObject()->GetComponent<Egg>();
  for (const char* name : EGGS) {
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (int s = 0; s < EGG_PICTURES; ++s) {
      // The position in the list is the egg's progress, so the pictures must be loaded in
      // ascending order.
      pictures.push_back(Resources::Load<Sprite>(std::string("Learning/Egg") + name + std::to_string(s)));
    }
    handler->_eggsData.push_back(std::make_shared<EggData>(std::move(pictures)));
  }
  return handler;
}

AnswerTextHandler* AnswerBox(Transform* parent, Vector2 pos, float scale, int labelSize) {
  Image* base = Kit::Picture(parent, "AnswerBox", "Learning/BoxBase", {0.5f, 0.5f}, pos, scale);
  base->raycastTarget = true;  // the drop target
  Transform* t = base->GetTransform();
  Image* stroke = Kit::Picture(t, "Stroke", "Learning/BoxStroke", {0.5f, 0.5f}, {}, 1.0f);
  // Stretched over the base, so the stroke follows the size of the box.
  Kit::Stretch(stroke->GetRectTransform());
  Text* label = BoldLabel(t, "Label", labelSize, INK, {400 * scale, 360 * scale});
  // Big and steady: one letter or number, never shrunk to fit, never cut by its line height.
  label->resizeTextForBestFit = false;
  label->verticalOverflow = VerticalWrapMode::Overflow;
  GameObject* go = base->GetGameObject();
  // This controller's clips carry events named by AnswerTextHandler, so the animator and that
  // component belong on the same object.
  go->AddComponent<Animator>()->SetController(LearningAnimations::AnswerBox());
  auto* box = go->AddComponent<AnswerTextHandler>();
  box->txt = label;
  box->_strokeImage = stroke;
  box->_strokeNormalSprite = Resources::Load<Sprite>("Learning/BoxStroke");
  box->_strokeCorrectSprite = Resources::Load<Sprite>("Learning/BoxStrokeCorrect");
  // The same ink the label was created with, so going back to the normal look restores its first
  // colour.
  box->_normalColor = INK;
  box->_correctColor = RIGHT_GREEN;
  return box;
}

ButtonAnswer* AnswerButton(Transform* parent, int i, int labelSize) {
  // Centres the row: four buttons land at -480, -160, 160 and 480, which leaves 70 units between
  // buttons 250 wide.
  const float x = (i - (LearningPrefabs::BUTTONS - 1) * 0.5f) * 320.0f;
  RectTransform* rt = Kit::Node(parent, "Button" + std::to_string(i), {0.5f, 0.0f}, {x, BUTTON_ROW_Y},
                                {BUTTON_SIZE, BUTTON_SIZE});
  GameObject* go = rt->GetGameObject();
  auto* base = go->AddComponent<Image>();
  base->sprite = Resources::Load<Sprite>("Learning/ButtonBase");
  base->raycastTarget = true;
  // Pixels below a tenth of full alpha take no hits, so a touch on the clear corners of the square
  // does not count as a press.
  base->alphaHitTestMinimumThreshold = 0.1f;
  Image* stroke = Kit::Picture(rt, "Stroke", "Learning/ButtonStroke", {0.5f, 0.5f}, {}, 1.0f);
  Kit::Stretch(stroke->GetRectTransform());
  Text* label = BoldLabel(rt, "Label", labelSize, Color::White(), {BUTTON_SIZE * 0.8f, BUTTON_SIZE * 0.7f});
  auto* outline = label->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = Color(0, 0, 0, 0.3f);
  outline->effectDistance = {3.0f, -3.0f};
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = base;
  // The animator gives the press feedback, so the button's own transition is turned off.
  button->transition = Selectable::Transition::None;
  auto* anim = go->AddComponent<Animator>();
  anim->SetController(LearningAnimations::Button());
  auto* answer = go->AddComponent<ButtonAnswer>();
  answer->_anim = anim;
  answer->_text = label;
  answer->_strokeImage = stroke;
  answer->_baseImage = base;
  answer->btn = button;
  // The index is not checked, so i must lie between 0 and BUTTONS - 1.
  answer->_btnColor = BUTTON_COLORS[static_cast<size_t>(i)];
  answer->_normalStroke = Resources::Load<Sprite>("Learning/ButtonStroke");
  answer->_selectedStroke = Resources::Load<Sprite>("Learning/ButtonStrokeSelected");
  return answer;
}

// Returns a builder instead of an object: each call makes a new copy under the parent it is given.
// labelSize is captured by value because the builder outlives this call. The size and label area
// match AnswerButton, so the copy looks like the button it was taken from.
Prefab DragCopy(int labelSize) {
  return [labelSize](Transform* parent) {
    RectTransform* rt = Kit::Node(parent, "AnswerDraggable", {0.5f, 0.5f}, {}, {BUTTON_SIZE, BUTTON_SIZE});
    rt->SetLocalScale({1.08f, 1.08f, 1.0f});  // lifted a little above the buttons
    Image* base = Kit::Picture(rt, "Base", "Learning/DragBase", {0.5f, 0.5f}, {}, 1.0f);
    Kit::Stretch(base->GetRectTransform());
    Image* ring = Kit::Picture(rt, "Ring", "Learning/DragRing", {0.5f, 0.5f}, {}, 1.0f);
    Kit::Stretch(ring->GetRectTransform());
    Text* label = BoldLabel(rt, "Label", labelSize, Color::White(), {BUTTON_SIZE * 0.8f, BUTTON_SIZE * 0.7f});
    auto* copy = rt->GetGameObject()->AddComponent<AnswerDraggable>();
    copy->_borderImage = ring;
    copy->_answerText = label;
    return rt->GetGameObject();
  };
}

IconDisplayHandler* Counting(Transform* parent, Vector2 pos) {
  Image* tray = Kit::Panel(parent, "Counting", "Learning/Tray", {0.5f, 0.5f}, pos, {640, 520});
  // The tray is only a picture; it must not catch touches or drops meant for other pieces.
  tray->raycastTarget = false;
  RectTransform* grid = Kit::Node(tray->GetTransform(), "Icons", {0.5f, 0.5f}, {}, {600, 480});
  auto* layout = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100, 100};
  layout->spacing = {16, 14};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Five columns take 5 * 100 + 4 * 16 = 564 of the 600 units of width. The 20 icons then fill
  // four rows, 4 * 100 + 3 * 14 = 442 of the 480 units of height. More icons would need smaller
  // cells or a larger tray.
  layout->constraintCount = 5;
  layout->childAlignment = TextAnchor::MiddleCenter;
  auto* handler = tray->GetGameObject()->AddComponent<IconDisplayHandler>();
  for (const char* name : COUNT_ICONS) handler->sprites.push_back(Resources::Load<Sprite>(std::string("Learning/Count/") + name));
  // All the icons are made up front and SetAmount gets the count later, so ICONS has to cover the
  // manager's _maxValue.
  for (int i = 0; i < LearningPrefabs::ICONS; ++i) {
    RectTransform* rt = Kit::Node(grid, "Icon" + std::to_string(i), {0.5f, 0.5f}, {}, {100, 100});
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    // Calling front on an empty list is undefined, hence the check.
    image->sprite = handler->sprites.empty() ? nullptr : handler->sprites.front();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Staggers the icons so that they appear one after another: the first at once, the twentieth
    // after 0.57 s.
    rt->GetGameObject()->AddComponent<PopIn>()->delay = 0.03f * i;
    auto* icon = rt->GetGameObject()->AddComponent<Icon>();
    icon->_image = image;
    handler->_icons.emplace_back(icon);
  }
  return handler;
}

/// Everything both scenes share; ui and manager are already on game.
template <class TManager>
void Build(const LearningSceneOptions& options, GameObject* game, LearningUI* ui, TManager* manager,
           const Layout& layout, Transform* canvas, RectTransform* safeArea,
           const std::function<void(Transform*)>& middle = {}) {
  // Resolved first because the number of stars depends on it.
  auto setup = LoadSetup(options);

  // Begin has already added this component; the result is used without a check, so game must come
  // from there.
  auto* sound = game->GetComponent<SoundController>();
  sound->_gameAudioSource = QuietSource(game);
  sound->_answerAudioSource = QuietSource(game);
  sound->_soundCorrect = Clip(AudioClips::RIGHT);
  sound->_soundIncorrect = Clip(AudioClips::WRONG);

  auto* stars = safeArea->GetGameObject()->AddComponent<StarsHandler>();
  // One star per stage, so that UpdateStage finds a star for each stage up to the last.
  Stars(safeArea, stars, setup->Stages());
  EggHandler* egg = EggSpot(canvas, layout.egg, layout.eggScale);
  AnswerTextHandler* box = AnswerBox(canvas, layout.box, layout.boxScale, layout.labelSize);
  // Runs between the box and the buttons, so what it adds draws below the buttons and the drag
  // copy. The letters scene passes nothing, and an empty function tests false.
  if (middle) middle(canvas);

  // Stretched over the canvas so that the buttons' bottom anchor is the canvas's bottom edge.
  RectTransform* row = Kit::Stretch(Kit::Node(canvas, "Buttons"));
  // Leaves exactly BUTTONS entries, whatever the list held before.
  ui->btns.clear();
  for (int i = 0; i < LearningPrefabs::BUTTONS; ++i) ui->btns.emplace_back(AnswerButton(row, i, 150));

  // Created after the box and the buttons so that a dragged copy draws above both.
  RectTransform* pickups = Kit::Stretch(Kit::Node(canvas, "Pickups"));
  GameObject* pickGo = GameObject::Create("PickAnswer");
  auto* pick = pickGo->AddComponent<PickAnswerManager>();
  // Same label size as the buttons above; change the two together or the copy will not match its
  // button.
  pick->_prefabToDrop = DragCopy(150);
  pick->_parentPickeable = pickups;

  // The hand goes from the button with the right answer (set per visit) to the box.
  TutorialController* tutorial = CelebrationPrefabs::Tutorial(canvas, TypeTutorial::Move, {0, -300}, layout.box);
  tutorial->timeToWaitPress = 1.5f;
  tutorial->timeToAppear = 8.0f;
  // Starts inactive; the manager receives the reference below.
  tutorial->GetGameObject()->SetActive(false);

  // Replays the value: for a child who missed it.
  Button* speaker = Kit::IconButton(safeArea, "Speaker", "Learning/Speaker", {1.0f, 1.0f}, {-110, -110}, 1.0f,
                                    [m = Ref<TManager>(manager)] {
                                      // Tested at the time of the click, because the manager is
                                      // held through a Ref and may be gone by then.
                                      if (m) m->PlayAnswer();
                                    });
  AudioPrefabs::AddClickSound(speaker);

  Congratulations* congratulations = CelebrationPrefabs::Congratulations(canvas);

  SceneManagerController* scenes = Kit::GameFlow(safeArea, options.gameName);
  // Looked up under the game flow object, so it has to come after the call that builds it.
  auto* ads = scenes->GetComponentInChildren<Korrin::Ads::ShowAdsInScene>();
  // The order of these two moves matters. The safe area, created early, first rises above the box,
  // buttons and pickups so that its stars and speaker stay on top. The celebration then goes above
  // the safe area. Its parent is the one moved, since sibling order only counts among children of
  // the same parent.
  safeArea->SetAsLastSibling();
  congratulations->GetGameObject()->GetParentObject()->GetTransform()->SetAsLastSibling();

  // Set only after the pieces exist. The UI was added to the game object before Build ran, so its
  // code cannot count on these references while it is being added.
  ui->_starHandler = stars;
  ui->_eggHandler = egg;
  ui->_answerTextHandler = box;
  ui->_congratulationPanel = congratulations;
  ui->adShower = ads;
  ui->eventToShowAds = options.adEvent;

  // The same setup that gave the star count, which keeps stages and stars in step.
  manager->_gameSetup = setup;
  manager->_tutorial = tutorial;
  manager->FirstTimePF = options.firstTimeKey;
}

/// The canvas, its safe area and the game object with the framework's components in order.
struct Skeleton {
  Transform* canvas;
  RectTransform* safeArea;
  GameObject* game;
};

// Starts a scene with what both games need. The caller adds its UI and manager to game before it
// calls Build.
Skeleton Begin() {
  GameObject* canvasGo = Kit::Canvas("Canvas", 0);
  canvasGo->AddComponent<CanvasReference>();
  Transform* canvas = canvasGo->GetTransform();
  // Made first so that everything added to the canvas later draws over it.
  Kit::Background(canvas, "Learning/Background");
  RectTransform* safeArea = Kit::Stretch(Kit::Node(canvas, "SafeArea"));
  safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = safeArea;
  GameObject* game = GameObject::Create("LearningGame");
  // Added before the caller's UI and manager, so both are already on the object when those arrive.
  game->AddComponent<StageHandler>();
  game->AddComponent<SoundController>();
  return {canvas, safeArea, game};
}

}  // namespace

// The values follow the field order of LearningSceneOptions, so reordering its fields means
// reordering them here. The null setup makes LoadSetup read the asset, and the scene name also
// serves as the analytics name.
LearningSceneOptions LearningPrefabs::LetrasOptions() {
  return {"Learning/LetrasSetup", nullptr, LETRAS_FIRST_TIME, Korrin::Ads::EventsToShowAds::AlphabetCongratulations,
          LETRAS_SCENE};
}

LearningSceneOptions LearningPrefabs::NumerosOptions() {
  return {"Learning/NumerosSetup", nullptr, NUMEROS_FIRST_TIME, Korrin::Ads::EventsToShowAds::NumbersCongratulations,
          NUMEROS_SCENE};
}

LearningLetrasManager* LearningPrefabs::Letras(const LearningSceneOptions& options) {
  Skeleton s = Begin();
  auto* ui = s.game->AddComponent<LetrasUI>();
  auto* manager = s.game->AddComponent<LearningLetrasManager>();
  // Without a counting display the box sits near the centre and is drawn larger, with the egg to
  // its left.
  Build(options, s.game, ui, manager, Layout{{-560, 60}, 0.9f, {120, 90}, 1.15f, 300}, s.canvas, s.safeArea);
  return manager;
}

LearningNumbersManager* LearningPrefabs::Numbers(const LearningSceneOptions& options) {
  Skeleton s = Begin();
  auto* ui = s.game->AddComponent<NumbersUI>();
  auto* manager = s.game->AddComponent<LearningNumbersManager>();
  // The egg and box are smaller and moved left to make room for the counting tray, which is 640
  // wide around x 430 and so covers 110 to 750. The callback runs inside Build, and through it the
  // UI gets its display before the manager is returned.
  Build(options, s.game, ui, manager, Layout{{-700, 60}, 0.72f, {-250, 90}, 0.88f, 230}, s.canvas, s.safeArea,
        [ui](Transform* canvas) { ui->_iconDisplayHandler = Counting(canvas, {430, 90}); });
  return manager;
}

}  // namespace Merrowind::Learning
