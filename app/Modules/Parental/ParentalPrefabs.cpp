/*
 * Builds the parental gate in code and wires its parts together, so no scene file is needed for
 * it. Gate makes the canvas, the panel and the logic, fills the UI's lists of slots and keys in
 * the order the UI indexes them, and hides the result. The caller then sets the responses, as
 * ParentsButton does before it adds the button that shows the gate. Showing it again is enough to
 * start a new round, because the numbers are drawn when the gate is enabled.
 */
#include "Modules/Parental/ParentalPrefabs.h"

#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Modules/Parental/ParentalButtonCorrect.h"
#include "Modules/Parental/ParentalChangeScene.h"
#include "Modules/Parental/ParentalClose.h"
#include "Modules/Parental/ParentalControl.h"
#include "Modules/Parental/ParentalTextNumbers.h"
#include "Modules/Parental/ParentalTranslation.h"
#include "Modules/Parental/ParentalUI.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/Localization/LocalizeText.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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

const Color INK = Color::FromBytes(58, 44, 120);
const Color WORDS = Color::FromBytes(31, 92, 178);

constexpr Vector2 PANEL_SIZE{1560.0f, 820.0f};
// The three columns take 615 units around x 380, so they span 72.5 to 687.5 and stay clear of the
// left column, whose widest label ends at -30.
constexpr float KEY_PITCH = 205.0f;  // canvas units between key centres
constexpr float KEYPAD_X = 380.0f;
constexpr float LEFT_X = -370.0f;

// A short sideways shake of the panel on a wrong tap; the idle state holds it still.
std::shared_ptr<AnimatorController> ShakeController() {
  // Eight keys 0.06 s apart end at 0.42 s, the length of the clip. The first and last are 0, the
  // panel's resting x, so the shake starts and ends without a jump.
  auto shake = AnimationClip::Create("Error", 0.42f, false);
  AnimationTrack& x = shake->AddTrack("Panel", "anchoredPosition.x");
  const float keys[] = {0, -34, 30, -24, 18, -10, 5, 0};
  for (int i = 0; i < 8; ++i) x.Key(0.06f * i, keys[i], Interpolation::Smooth);
  auto idle = AnimationClip::Create("Idle", 0.1f, true);
  idle->AddTrack("Panel", "anchoredPosition.x").Key(0.0f, 0.0f);
  auto controller = AnimatorController::Create();
  controller->AddTrigger(ParentalUI::ERROR_TRIGGER);
  controller->AddState("Idle", idle);
  controller->AddState("Error", shake);
  // Leaving from any state lets the trigger work whichever clip is playing; the exit time of 1
  // then returns to Idle once the shake has played through.
  controller->AddTransition(AnimatorController::ANY_STATE, "Error").WhenTrigger(ParentalUI::ERROR_TRIGGER);
  controller->AddTransition("Error", "Idle").WithExitTime(1.0f);
  controller->SetDefaultState("Idle");
  return controller;
}

Text* WithOutline(Text* text, Color color, float distance) {
  auto* outline = text->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = color;
  outline->effectDistance = {distance, -distance};
  return text;
}

}  // namespace

ParentalControl* ParentalPrefabs::Gate(const std::string& name) {
  GameObject* canvas = Kit::Canvas(name, SORTING_ORDER);
  RectTransform* gateRt = Kit::Stretch(Kit::Node(canvas->GetTransform(), "Gate"));
  GameObject* gate = gateRt->GetGameObject();
  // The veil is added before the panel so that it lies behind it.
  Kit::Dim(gateRt, 0.6f);

  Image* panel = Kit::Panel(gateRt, "Panel", "Parental/GatePanel", {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
  panel->raycastTarget = true;  // taps between the keys stay on the gate
  panel->GetGameObject()->AddComponent<PopIn>();
  Transform* p = panel->GetTransform();

  Kit::Picture(p, "Lock", "Parental/LockBadge", {0.5f, 0.5f}, {LEFT_X, 275}, 0.8f);
  Text* title = Kit::Label(p, "Title", "For grown-ups: tap these numbers in order", 44, INK, {0.5f, 0.5f},
                           {LEFT_X, 150}, {660, 120}, false);
  title->GetGameObject()->AddComponent<Korrin::Localization::LocalizeText>()->SetId(
      Korrin::Localization::LocalizationIds::parental_Control);
  Text* words = Kit::Label(p, "Numbers", "", 78, WORDS, {0.5f, 0.5f}, {LEFT_X, 20}, {680, 120});
  // A line of three words can be long in some languages, so the text may shrink from 78 down to
  // this size.
  words->resizeTextMinSize = 30;
  auto* numbers = words->GetGameObject()->AddComponent<ParentalTextNumbers>();
  numbers->NumbersText = words;

  auto* control = gate->AddComponent<ParentalControl>();
  auto* ui = gate->AddComponent<ParentalUI>();
  // The two components need each other: the control pushes the numbers to the UI, and the UI
  // passes taps back. They must share this object, since each falls back to looking the other up
  // on its own object.
  control->_parentalUi = ui;
  ui->_parentalControl = control;
  ui->_parentalPanel = gate;
  ui->_numbersText = numbers;
  ui->_parentalTranslation = ParentalTranslation::Load();
  ui->_normalButtonSprite = Resources::Load<Sprite>("Parental/Key");
  ui->_correctButtonSprite = Resources::Load<Sprite>("Parental/KeyCorrect");
  ui->_emptySlotSprite = Resources::Load<Sprite>("Parental/Slot");
  ui->_filledSlotSprite = Resources::Load<Sprite>("Parental/SlotFilled");

  RectTransform* slots = Kit::Node(p, "Slots", {0.5f, 0.5f}, {LEFT_X, -175}, {560, 160});
  for (int i = 0; i < 3; ++i) {
    // Centres the three slots on their node, at x -180, 0 and 180.
    Image* slot = Kit::Picture(slots, "Slot" + std::to_string(i + 1), "Parental/Slot", {0.5f, 0.5f},
                               {(i - 1) * 180.0f, 0}, 1.0f);
    Text* digit =
        Kit::Label(slot->GetTransform(), "Digit", "", 92, Color::White(), {0.5f, 0.5f}, {0, 4}, {130, 130});
    WithOutline(digit, Color(0.1f, 0.35f, 0.1f, 0.5f), 3.0f);
    // The digit stays hidden until the UI counts its slot as filled.
    digit->GetGameObject()->SetActive(false);
    ui->_slots.emplace_back(slot);
    ui->_slotDigits.emplace_back(digit);
  }

  RectTransform* keys = Kit::Node(p, "Keys", {0.5f, 0.5f}, {KEYPAD_X, 0}, {3 * KEY_PITCH, 3 * KEY_PITCH});
  for (int d = 1; d <= 9; ++d) {
    // Lays the digits out in rows from the top left: 1 has row 0 and column 0 and sits at (-205,
    // 205), 5 is in the centre, and 9 has row 2 and column 2 and sits at (205, -205). No click
    // action is given here because the UI adds its own in Start.
    const int row = (d - 1) / 3, col = (d - 1) % 3;
    Button* button = Kit::IconButton(keys, "Key" + std::to_string(d), "Parental/Key", {0.5f, 0.5f},
                                     {(col - 1) * KEY_PITCH, (1 - row) * KEY_PITCH}, 1.0f, nullptr);
    // The keys' look is their sprites; a dimmed locked key would read as "wrong".
    button->transition = Selectable::Transition::None;
    AudioPrefabs::AddClickSound(button);
    Text* label = Kit::Label(button->GetTransform(), "Label", std::to_string(d), 96, Color::White(),
                             {0.5f, 0.5f}, {0, 6}, {150, 150});
    WithOutline(label, Color(0.05f, 0.2f, 0.45f, 0.45f), 3.5f);
    auto* key = button->GetGameObject()->AddComponent<ParentalButtonCorrect>();
    key->_btn = button;
    key->_btnImage = button->GetGameObject()->GetComponent<Image>();
    key->NumberValue = d;
    // The keys must be added in digit order, because the UI finds the key for a digit at position
    // digit - 1.
    ui->_numbersButtons.emplace_back(key);
  }

  Button* close =
      Kit::IconButton(p, "Close", "UI/Close", {1.0f, 1.0f}, {-36, -36}, 0.8f, [g = Ref<GameObject>(gate)] {
        // Closing by this button only hides the gate: it is not a give-up, and no response is
        // told.
        if (g) g->SetActive(false);
      });
  AudioPrefabs::AddClickSound(close);

  auto* anim = gate->AddComponent<Animator>();
  // The clips address the panel by the name "Panel" below this object, so the animator has to sit
  // on the gate and the panel has to keep that name.
  anim->SetController(ShakeController());
  ui->_parentalAnimator = anim;

  // Hidden last, once everything is wired; the canvas above it stays active, so activating the
  // gate alone opens it.
  gate->SetActive(false);
  return control;
}

Button* ParentalPrefabs::ParentsButton(Transform* parent, Vector2 anchor, Vector2 pos) {
  ParentalControl* control = Gate("ParentalGate");
  GameObject* gate = control->GetGameObject();
  auto* change = gate->AddComponent<ParentalChangeScene>();
  auto* close = gate->AddComponent<ParentalClose>();
  close->parentalPanel = gate;
  // Told in this order, the scene change before the close; each of the two acts on a different
  // outcome.
  control->_responses = {Ref<ParentalResponses>(change), Ref<ParentalResponses>(close)};

  Button* button = Kit::IconButton(parent, "ParentsButton", "Parental/ParentsButton", anchor, pos, 1.0f,
                                   [g = Ref<GameObject>(gate)] {
                                     if (SceneManagerController::Instance) {
                                       // The destination is set at the tap, before the gate opens,
                                       // so it is already in place when the gate is passed.
                                       SceneManagerController::Instance->SetNext(PARENTS_SCENE);
                                     }
                                     if (g) g->SetActive(true);
                                   });
  AudioPrefabs::AddClickSound(button);
  return button;
}

}  // namespace Merrowind
