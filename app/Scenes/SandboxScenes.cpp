// Small scenes that show one engine or shell feature each, for checks by hand and by tests:
// "Sandbox/Curtain" is a screen entered and left through the curtain.
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/Prefabs.h"
#include "Scenes/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Merrowind {
namespace {

using namespace engine;

void BuildCurtainSandbox() {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  Kit::Background(c, "Splash/Background");
  Kit::Label(c, "Title", "Behind the curtain", 84, Color::FromBytes(74, 52, 130), {0.5f, 0.5f}, {0, 120},
             {1200, 140});
  Kit::GameFlow(c, "Sandbox");
  Prefabs::FadeBlack(c);
}

}  // namespace

PANDELBY_SCENE("Sandbox/Curtain", BuildCurtainSandbox);

}  // namespace Merrowind
