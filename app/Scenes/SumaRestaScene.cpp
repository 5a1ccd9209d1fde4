// The apples game: an orchard with a picker of the two modes (adding, taking away); each mode is
// its own game board, built here inactive, that the picker switches on. A board is the sum or
// subtraction row (heaps of apples, signs, the result box), the four number buttons, the two
// helping hands of the first visits and the game's components on one object.
#include <array>
#include <string>

#include "Core/Audio/AudioClips.h"
#include "Core/Scripts/Canvas/CanvasReference.h"
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Games/SumaResta/Scripts/AppleS/Apple.h"
#include "Games/SumaResta/Scripts/AppleS/AppleContainer.h"
#include "Games/SumaResta/Scripts/AppleS/AppleData.h"
#include "Games/SumaResta/Scripts/PickupSystem/NumberBtn.h"
#include "Games/SumaResta/Scripts/PickupSystem/NumberDraggable.h"
#include "Games/SumaResta/Scripts/PickupSystem/PickNumberManager.h"
#include "Games/SumaResta/Scripts/PickupSystem/ResultNumber.h"
#include "Games/SumaResta/Scripts/PickupSystem/ResultNumberHandler.h"
#include "Games/SumaResta/Scripts/SumaRestaManager.h"
#include "Games/SumaResta/Scripts/SumaRestaUI.h"
#include "Games/SumaResta/Scripts/Sound/SoundController.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/CelebrationPrefabs.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "Services/Ads/ShowAdsInScene.h"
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
namespace {

using namespace engine;
using namespace Merrowind::Pandelby::SumaResta;

// INK is for the number in the result box. The operands, the buttons and the dragged copy use
// NUMBER_INK with a NUMBER_EDGE outline.
const Color INK = Color::FromBytes(74, 52, 130);
const Color NUMBER_INK = Color::FromBytes(255, 255, 255);
const Color NUMBER_EDGE = Color::FromBytes(60, 40, 110);

/// Apples in a heap: 12 per heap when adding (the largest operand), 18 when taking away.
constexpr int SUMA_APPLES = 12;
constexpr int RESTA_APPLES = 18;
/// Canvas units: an apple's size and the step between two apples of a heap.
constexpr float APPLE_SIZE = 100.0f;
// At 104 for apples of 100, neighbours in a heap stand 4 units apart.
constexpr float APPLE_STEP = 104.0f;
/// The height of the sum row's middle, of the operands above the heaps and of the number buttons'
/// row. Everything fits 864 units of height: the canvas of a wide screen under 1920 pixels across.
constexpr float ROW_Y = 60.0f;
// This gives 310. A label 170 high then reaches up to 395, inside the 432 units that half of an
// 864 canvas offers.
constexpr float OPERAND_Y = ROW_Y + 250.0f;
// The bottom of that canvas is at -432, which leaves 117 units below the middle of the buttons.
constexpr float BUTTONS_Y = -315.0f;
// Indexed by the button's number. The loop in Board that makes the buttons runs to 4, so the two
// change together.
const std::array<const char*, 4> BUTTON_SPRITES{"SumaResta/NumberRed", "SumaResta/NumberBlue", "SumaResta/NumberGreen",
                                                "SumaResta/NumberOrange"};

// The outlined number used for operands, buttons and the dragged copy. It starts with no text;
// whoever holds the label fills it in.
Text* BigNumber(Transform* parent, const std::string& name, int size, Vector2 pos, Vector2 box) {
  Text* label = Kit::Label(parent, name, "", size, NUMBER_INK, {0.5f, 0.5f}, pos, box);
  auto* outline = label->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = NUMBER_EDGE;
  outline->effectDistance = {5.0f, -5.0f};
  return label;
}

// The operand labels pop in on "Show" and shrink away on "Hide"; they wait hidden.
std::shared_ptr<AnimatorController> OperandController() {
  // No transition leads back to Hidden, so it serves only as the state to wait in before the first
  // Show. Its two zero keys hold the scale at nothing for the whole clip.
  auto hidden = AnimationClip::Create("Hidden", 0.1f, false);
  hidden->AddTrack("", "scale").Key(0.0f, 0.0f).Key(0.1f, 0.0f);
  auto show = AnimationClip::Create("Show", 0.45f, false);
  // Grows past full size to 1.2 at 0.28 s, then settles at 1 by 0.45 s; the overshoot makes the
  // pop.
  show->AddTrack("", "scale")
      .Key(0.0f, 0.0f)
      .Key(0.28f, 1.2f, Interpolation::Smooth)
      .Key(0.45f, 1.0f, Interpolation::Smooth);
  auto hide = AnimationClip::Create("Hide", 0.25f, false);
  // The first key is full size whatever state came before, so this clip suits a label that is
  // already showing.
  hide->AddTrack("", "scale").Key(0.0f, 1.0f).Key(0.25f, 0.0f, Interpolation::Smooth);
  auto controller = AnimatorController::Create();
  controller->AddTrigger("Show");
  controller->AddTrigger("Hide");
  controller->AddState("Hidden", hidden);
  controller->AddState("Show", show);
  controller->AddState("Hide", hide);
  // Leaving from any state lets a new round show its number again without passing through Hidden
  // first.
  controller->AddTransition(AnimatorController::ANY_STATE, "Show").WhenTrigger("Show");
  controller->AddTransition(AnimatorController::ANY_STATE, "Hide").WhenTrigger("Hide");
  return controller;
}

// An apple pops in when it is shown, and its sound comes with the pop.
std::shared_ptr<AnimatorController> AppleController() {
  // The controller has this one state and no triggers: switching the apple's object on is what
  // sets the pop going.
  auto appear = AnimationClip::Create("Appear", 0.32f, false);
  appear->AddTrack("", "scale")
      .Key(0.0f, 0.0f)
      .Key(0.2f, 1.18f, Interpolation::Smooth)
      .Key(0.32f, 1.0f, Interpolation::Smooth);
  // The name must be the one Apple answers to, hence the shared constant. At 0.02 s the sound
  // starts almost with the first frame of growth.
  appear->AddEvent(0.02f, Apple::APPEAR_EVENT);
  auto controller = AnimatorController::Create();
  controller->AddState("Appear", appear);
  return controller;
}

/// A heap on its tray: apples in rows of columns, filled from the top left.
AppleContainer* Heap(Transform* parent, const std::string& name, Vector2 pos, int count, int columns,
                     ColorApples colour, const std::string& sprite) {
  // Rounds up, so a last row that isn't full still gets its place: 12 apples in 4 columns give 15
  // / 4 = 3 rows, and 18 in 6 give 23 / 6 = 3. columns must not be 0.
  const int rows = (count + columns - 1) / columns;
  // The extra 60 leaves a rim around the apples. Four columns and three rows make a tray of 476 by
  // 372, six columns one of 684 by 372.
  const Vector2 size{columns * APPLE_STEP + 60.0f, rows * APPLE_STEP + 60.0f};
  Image* tray = Kit::Panel(parent, name, "SumaResta/Board", {0.5f, 0.5f}, pos, size);
  tray->raycastTarget = false;
  auto* heap = tray->GetGameObject()->AddComponent<AppleContainer>();
  heap->appleColor = colour;
  // The controller and the sprite are loaded once and shared by the whole heap, while each apple
  // gets an Animator of its own.
  auto controller = AppleController();
  auto picture = Resources::Load<Sprite>(sprite);
  for (int i = 0; i < count; ++i) {
    // Centres the columns on the tray. Apple 5 of a 4-column heap is in column 1, so x is (1 -
    // 1.5) * 104 = -52.
    const float x = (i % columns - (columns - 1) * 0.5f) * APPLE_STEP;
    // i / columns has to stay an integer division, as it is the row number. Apple 5 of 12 is in
    // row 1, the middle one of three, so y is 0; row 0 lies at +104.
    const float y = ((rows - 1) * 0.5f - i / columns) * APPLE_STEP;
    RectTransform* rt = Kit::Node(tray->GetTransform(), "Apple" + std::to_string(i), {0.5f, 0.5f}, {x, y},
                                  {APPLE_SIZE, APPLE_SIZE});
    GameObject* go = rt->GetGameObject();
    auto* image = go->AddComponent<Image>();
    image->sprite = picture;
    image->preserveAspect = true;
    // Taps on the clear corners of the picture don't count as taps on the apple.
    image->alphaHitTestMinimumThreshold = 0.1f;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = image;
    go->AddComponent<Animator>()->SetController(controller);
    auto* apple = go->AddComponent<Apple>();
    apple->_imageApple = image;
    apple->MaxState = AppleState::eated;
    // The order in this list is the reading order on the tray. Board relies on it when it takes
    // the front apple as the one the helping hand taps.
    heap->apples.emplace_back(apple);
    // The heap is built at full size with nothing showing; a round switches on as many apples as
    // it needs.
    go->SetActive(false);
  }
  return heap;
}

// Signs are decoration, so they let the pointer through.
Image* Sign(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos) {
  Image* sign = Kit::Picture(parent, name, sprite, {0.5f, 0.5f}, pos, 1.0f);
  sign->raycastTarget = false;
  return sign;
}

// Builds the box in its empty state: the clear catcher takes the pointer, and two pictures and a
// number lie over it for ResultNumber to switch between.
ResultNumber* ResultBox(Transform* parent, Vector2 pos) {
  // The box takes drops over a larger square than it shows: small fingers miss by a little.
  RectTransform* rt = Kit::Node(parent, "Box", {0.5f, 0.5f}, pos, {300, 300});
  auto* catcher = rt->GetGameObject()->AddComponent<Image>();
  // The catcher is fully clear and there only for its rectangle, which gives the pointer something
  // to hit.
  catcher->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  auto* button = rt->GetGameObject()->AddComponent<Button>();
  button->targetGraphic = catcher;
  // The button's graphic is invisible, so a press tint would have nothing to colour.
  button->transition = Selectable::Transition::None;
  Image* empty = Kit::Picture(rt, "Empty", "SumaResta/ResultBox", {0.5f, 0.5f}, {}, 1.0f);
  Image* fill = Kit::Picture(rt, "Fill", "SumaResta/ResultBoxFilled", {0.5f, 0.5f}, {}, 1.0f);
  // With the pictures out of the pointer's way, the whole 300-unit square answers as one target.
  empty->raycastTarget = fill->raycastTarget = false;
  Text* number = Kit::Label(rt, "Number", "", 150, INK, {0.5f, 0.5f}, {0, 4}, {230, 200});
  auto* box = rt->GetGameObject()->AddComponent<ResultNumber>();
  box->Btn = button;
  box->emptyImage = empty;
  box->fillImage = fill;
  box->numberText = number;
  // Only the empty picture shows at first; the filled one and the number wait until there is an
  // answer.
  fill->GetGameObject()->SetActive(false);
  number->GetGameObject()->SetActive(false);
  return box;
}

// Places button i in a centred row: 0 to 3 give x of -450, -150, 150 and 450. The sprite array is
// indexed without a check, so i must stay in that range.
NumberBtn* NumberButton(Transform* parent, int i) {
  Image* image = Kit::Picture(parent, "Number" + std::to_string(i), BUTTON_SPRITES[static_cast<size_t>(i)],
                              {0.5f, 0.5f}, {(i - 1.5f) * 300.0f, BUTTONS_Y}, 1.0f);
  image->raycastTarget = true;
  auto* button = image->GetGameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  BigNumber(image->GetTransform(), "Label", 120, {0, 8}, {200, 170});
  return image->GetGameObject()->AddComponent<NumberBtn>();
}

/// The copy a number button hands the finger: a purple number, lifted a little.
Prefab NumberCopy() {
  // What is returned is a recipe and not an object: each call builds a fresh copy under the parent
  // it is given. The lambda captures nothing, so it can safely outlive the board's construction.
  return [](Transform* parent) -> GameObject* {
    Image* image = Kit::Picture(parent, "NumberCopy", "SumaResta/NumberPurple", {0.5f, 0.5f}, {}, 1.1f);
    // The copy travels right under the finger. If it took the pointer, it would cover the result
    // box at the moment of the drop.
    image->raycastTarget = false;
    Text* label = BigNumber(image->GetTransform(), "Label", 120, {0, 8}, {200, 170});
    auto* copy = image->GetGameObject()->AddComponent<NumberDraggable>();
    copy->_numberText = label;
    return image->GetGameObject();
  };
}

// An audio player on an object of its own. Playing on awake is turned off so that opening a board
// doesn't set it sounding.
AudioSource* Player(Transform* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent);
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

// What both boards use in common. The pointers own nothing, and they must be filled before Board
// is called, because it copies them into its components there and then.
struct Shared {
  Congratulations* congrats = nullptr;
  Korrin::Ads::ShowAdsInScene* ads = nullptr;
  Transform* dragLayer = nullptr;
};

/// One mode's board, inactive until the picker chooses it.
GameObject* Board(Transform* canvas, bool isSuma, const Shared& shared) {
  RectTransform* root = Kit::Stretch(Kit::Node(canvas, isSuma ? "Suma" : "Resta"));
  Transform* r = root;
  // One object carries the interface, the result handler, the sound, the number picker and the
  // game manager.
  GameObject* managerObject = GameObject::CreateWith<RectTransform>("Manager", r);
  auto* ui = managerObject->AddComponent<SumaRestaUI>();
  // The mode is stored twice with opposite meanings, here as isResta and on the manager as IsSuma.
  // The two must always disagree.
  ui->isResta = !isSuma;

  auto operandController = OperandController();
  // Fills the label and its animator under the same index, so number k and its animation stay
  // together. Both operands share one controller but animate on their own.
  auto operand = [&](int k, Vector2 pos, Vector2 box) {
    Text* label = BigNumber(r, k == 0 ? "NumberA" : "NumberB", 150, pos, box);
    auto* anim = label->GetGameObject()->AddComponent<Animator>();
    anim->SetController(operandController);
    ui->numbersText[static_cast<size_t>(k)] = label;
    ui->numbersTextAnimators[static_cast<size_t>(k)] = anim;
  };

  Vector2 boxPos;
  if (isSuma) {
    // Heap A spans -758 to -282 and heap B -118 to 358, so the plus at -200 stands in the middle
    // of the gap. Moving or widening a heap means moving the signs as well.
    const Vector2 a{-520, ROW_Y}, b{120, ROW_Y};
    ui->applesContainers[0] = Heap(r, "HeapA", a, SUMA_APPLES, 4, ColorApples::orange, "SumaResta/RedApple");
    ui->applesContainers[1] = Heap(r, "HeapB", b, SUMA_APPLES, 4, ColorApples::green, "SumaResta/GreenApple");
    Sign(r, "Plus", "SumaResta/Plus", {-200, ROW_Y});
    Sign(r, "Equals", "SumaResta/Equals", {440, ROW_Y});
    boxPos = {660, ROW_Y};
    operand(0, {a.x, OPERAND_Y}, {300, 170});
    operand(1, {b.x, OPERAND_Y}, {300, 170});
  } else {
    // The single tray of 684 spans -762 to -78. The equals sign at 410 is halfway between the
    // second operand, which ends at 340, and the box, which starts at 480.
    const Vector2 a{-420, ROW_Y};
    // Taking away has one heap, so the second container is not set here; code that uses it has to
    // look at the mode first.
    ui->applesContainers[0] = Heap(r, "HeapA", a, RESTA_APPLES, 6, ColorApples::orange, "SumaResta/RedApple");
    Sign(r, "Minus", "SumaResta/Minus", {40, ROW_Y});
    Sign(r, "Equals", "SumaResta/Equals", {410, ROW_Y});
    boxPos = {630, ROW_Y};
    operand(0, {a.x, OPERAND_Y}, {300, 170});
    // The second operand has no heap to stand over, so it takes the heap's place in the row
    // itself.
    operand(1, {225, ROW_Y}, {230, 200});
  }
  ResultNumber* box = ResultBox(r, boxPos);

  RectTransform* numbers = Kit::Stretch(Kit::Node(r, "Numbers"));
  for (int i = 0; i < 4; ++i) ui->_numberBtns[static_cast<size_t>(i)] = NumberButton(numbers, i);

  ui->_appleDataList = {Resources::Load<AppleData>("SumaResta/Apples/Red"),
                        Resources::Load<AppleData>("SumaResta/Apples/Green")};

  auto* handler = managerObject->AddComponent<ResultNumberHandler>();
  handler->resultNumber = box;

  auto* sound = managerObject->AddComponent<SoundController>();
  // Three separate players, so a clip put on one doesn't replace what another is playing.
  sound->_gameAudioSource = Player(managerObject->GetTransform(), "GameAudio");
  sound->_effectSource = Player(managerObject->GetTransform(), "EffectAudio");
  sound->_numbersAudioSource = Player(managerObject->GetTransform(), "NumbersAudio");
  sound->_soundCorrect = Resources::Load<AudioClip>(AudioClips::RIGHT);
  sound->_soundIncorrect = Resources::Load<AudioClip>(AudioClips::WRONG);
  sound->_dropNumberInBox = Resources::Load<AudioClip>(AudioClips::POP);
  sound->_appleAppear = Resources::Load<AudioClip>("Audio/SumaResta/AppleAppear");
  sound->Path = SoundController::PATH;

  auto* picker = managerObject->AddComponent<PickNumberManager>();
  picker->_prefabToDrop = NumberCopy();
  // The copies live outside the board, on a layer that BuildSumaResta lifts above both boards and
  // the picker.
  picker->_parentForPickuNumber = shared.dragLayer;

  // The helping hands: one taps the first apple, then one drags the answer to the box.
  Apple* first = ui->applesContainers[0]->apples.front().Get();
  TutorialController* press = CelebrationPrefabs::Tutorial(r, TypeTutorial::Press, {}, {});
  press->GetGameObject()->SetName("PressTutorial");
  // The tapping hand is given the apple's transform in place of fixed points, so both of its
  // positions above are left blank.
  press->initPoint = first->GetTransform();
  press->timeToWaitPress = 0.6f;
  // The end point is the same boxPos the box was built with, so the hand still finds the box if
  // the layout of either mode changes.
  TutorialController* drag = CelebrationPrefabs::Tutorial(r, TypeTutorial::Move, {0, BUTTONS_Y}, boxPos);
  drag->GetGameObject()->SetName("DragTutorial");
  drag->timeToWaitPress = 3.6f;
  drag->timeToAppear = 10.0f;
  // Both hands wait switched off; the manager holds them from here on.
  press->GetGameObject()->SetActive(false);
  drag->GetGameObject()->SetActive(false);

  auto* manager = managerObject->AddComponent<SumaRestaManager>();
  manager->IsSuma = isSuma;
  manager->congrats = shared.congrats;
  manager->adShower = shared.ads;
  // _tutController is the dragging hand and _pressTutorial the tapping one. _firstApple must be
  // the very apple the tapping hand points at.
  manager->_tutController = drag;
  manager->_pressTutorial = press;
  manager->_firstApple = first;

  // Switched off only when everything is wired, so the picker's SetActive opens a finished board.
  root->GetGameObject()->SetActive(false);
  return root->GetGameObject();
}

/// A card of the picker: the mode shown with two apples and its sign.
Button* ModeCard(Transform* parent, const std::string& name, float x, const std::string& left, const std::string& sign,
                 const std::string& right) {
  // Cards 640 wide at -380 and 380 cover -700 to -60 and 60 to 700, which leaves 120 units between
  // them.
  Image* card = Kit::Panel(parent, name, "SumaResta/Board", {0.5f, 0.5f}, {x, 20}, {640, 420});
  // Only the card takes the pointer. Its pictures let it through, so a tap anywhere on the card
  // reaches the one button.
  card->raycastTarget = true;
  auto* button = card->GetGameObject()->AddComponent<Button>();
  button->targetGraphic = card;
  Transform* t = card->GetTransform();
  Kit::Picture(t, "Left", left, {0.5f, 0.5f}, {-200, -15}, 1.1f)->raycastTarget = false;
  Sign(t, "Sign", sign, {0, -15});
  Kit::Picture(t, "Right", right, {0.5f, 0.5f}, {200, -15}, 1.1f)->raycastTarget = false;
  card->GetGameObject()->AddComponent<PopIn>()->duration = 0.4f;
  AudioPrefabs::AddButtonSound(button, "Pop");
  return button;
}

void BuildSumaResta() {
  // Has to come before the boards, since each of them loads AppleData resources that need this
  // reader.
  AppleData::RegisterReader();
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  canvasObject->AddComponent<CanvasReference>();
  Transform* c = canvasObject->GetTransform();
  Kit::Background(c, "SumaResta/Background");

  Shared shared;
  // One celebration serves both boards. It is made without a parent, so it doesn't hang from this
  // canvas.
  shared.congrats = CelebrationPrefabs::Congratulations(nullptr);

  RectTransform* safeArea = Kit::Stretch(Kit::Node(c, "SafeArea"));
  safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = safeArea;
  SceneManagerController* scenes = Kit::GameFlow(safeArea, "SumaResta");
  // The ad component is looked up beneath the flow object, so GameFlow has to run first, and both
  // have to run before the boards.
  shared.ads = scenes->GetComponentInChildren<Korrin::Ads::ShowAdsInScene>();

  // Boards first, so the picker, the back button and the dragged copies draw above them.
  RectTransform* dragLayer = Kit::Stretch(Kit::Node(c, "Drag"));
  shared.dragLayer = dragLayer;
  GameObject* suma = Board(c, true, shared);
  GameObject* resta = Board(c, false, shared);

  RectTransform* pickerRoot = Kit::Stretch(Kit::Node(c, "Picker"));
  GameObject* pickerObject = pickerRoot->GetGameObject();
  // Makes the click handler for one board. It holds Refs, so a click that comes after either
  // object is gone does nothing. The IsActiveSelf check settles two cards tapped together: the
  // first tap hides the picker, and the second finds it hidden and returns, so the boards never
  // open on top of each other.
  auto choose = [p = Ref<GameObject>(pickerObject)](Ref<GameObject> board) {
    return [p, board] {
      if (!p || !board || !p->IsActiveSelf()) return;
      p->SetActive(false);
      board->SetActive(true);
    };
  };
  ModeCard(pickerRoot, "Suma", -380, "SumaResta/RedApple", "SumaResta/Plus", "SumaResta/GreenApple")
      ->onClick.Add(choose(Ref<GameObject>(suma)));
  ModeCard(pickerRoot, "Resta", 380, "SumaResta/RedApple", "SumaResta/Minus", "SumaResta/AppleEmpty")
      ->onClick.Add(choose(Ref<GameObject>(resta)));

  // These two were created before the boards and would lie beneath them. After both moves the
  // order is background, boards, picker, drag layer, safe area, which keeps the safe area's
  // controls on top.
  dragLayer->SetAsLastSibling();
  safeArea->SetAsLastSibling();
}

}  // namespace

// The same name is passed to GameFlow above; keep the two alike.
PANDELBY_SCENE("SumaResta", BuildSumaResta);

}  // namespace Merrowind
