// Sandbox scenes of the shell's helpers: "Sandbox/Celebration" shows the congratulations
// panel from a button as often as wanted; "Sandbox/Tutorial" plays the moving and pressing hands.
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"
#include "Core/Scripts/Tutorial/TutorialController.h"
#include "Scenes/CelebrationPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind {
namespace {

using namespace engine;

const Color INK = Color::FromBytes(74, 52, 130);

Transform* PlainScreen(const std::string& title) {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  auto* back = Kit::Stretch(Kit::Node(c, "Background"))->GetGameObject()->AddComponent<Image>();
  back->color = Color::FromBytes(196, 232, 255);
  back->raycastTarget = false;
  Kit::Label(c, "Title", title, 84, INK, {0.5f, 1.0f}, {0, -120}, {1400, 140});
  Kit::GameFlow(c, "Sandbox");
  return c;
}

void BuildCelebrationSandbox() {
  Transform* c = PlainScreen("Win a game!");
  Congratulations* congratulations = CelebrationPrefabs::Congratulations(nullptr);
  congratulations->closed_panel.Add([] { Log::Info("Celebration closed"); });
  Kit::TextButton(c, "Show", "UI/ButtonGreen", "Celebrate", {0.5f, 0.5f}, {0, -40}, {520, 170},
                  [congratulations] { congratulations->Show(); });
}

void BuildTutorialSandbox() {
  Transform* c = PlainScreen("Helping hands");
  // A drag from a star up to a basket, shown by the moving hand.
  const Vector2 from{-420, -300}, to{-420, 170};
  Kit::Picture(c, "Piece", "UI/Star", {0.5f, 0.5f}, from, 1.1f);
  Kit::Picture(c, "Target", "UI/Heart", {0.5f, 0.5f}, to, 1.3f);
  TutorialController* move = CelebrationPrefabs::Tutorial(c, TypeTutorial::Move, from, to);
  move->gameObject().SetName("MoveTutorial");
  move->timeToWaitPress = 1.0f;
  move->timeToAppear = 10.0f;
  // A press on a button, shown by the pressing hand.
  Kit::TextButton(c, "Press", "UI/ButtonOrange", "Press me", {0.5f, 0.5f}, {420, -60}, {440, 160},
                  [] { Log::Info("Pressed"); });
  TutorialController* press = CelebrationPrefabs::Tutorial(c, TypeTutorial::Press, {450, -75}, {450, -75});
  press->gameObject().SetName("PressTutorial");
  press->timeToWaitPress = 1.0f;
  Kit::TextButton(c, "Again", "UI/ButtonBlue", "Again", {0.5f, 0.0f}, {0, 120}, {360, 140},
                  [] { World::Current()->LoadScene("Sandbox/Tutorial"); });
}

}  // namespace

PANDELBY_SCENE("Sandbox/Celebration", BuildCelebrationSandbox);
PANDELBY_SCENE("Sandbox/Tutorial", BuildTutorialSandbox);

}  // namespace Merrowind
