// The first scene: the logo over a soft sky and one intro animation, chosen by the date
// (Christmas, summer) or in turn from three others, while the persistent managers start.
#include "Core/Scripts/App/AppStart.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Modules/Splash/AnimationSplashItem.h"
#include "Modules/Splash/SplashAnimation.h"
#include "Modules/Splash/SplashPiece.h"
#include "Modules/Splash/SplashScreen.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {
namespace {

using namespace engine;
using Motion = SplashPiece::Motion;

// One row of an intro table. The rows are plain brace lists, so the order of these fields is part
// of the format. The scale of amount depends on the motion beside it: the tables give 1400 for a
// Fall, 360 for a Spin and 0.06 for a Pulse, so a value can't be kept when the motion is changed.
struct PieceSpec {
  const char* sprite;  // under Splash/<set>/
  Vector2 pos;         // canvas units from the centre
  float scale;
  Motion motion;
  float delay;
  float amount;
  float period;
};

// Builds one intro under its own stretched root and hands it back switched off. The set name
// serves twice, as the node's name and as the sprite folder, so renaming a set means renaming its
// folder too.
AnimationSplashItem* IntroSet(Transform* intro, const std::string& set, std::initializer_list<PieceSpec> pieces) {
  RectTransform* root = Kit::Stretch(Kit::Node(intro, set));
  int n = 0;
  for (const PieceSpec& p : pieces) {
    // The running number keeps the names apart when a sprite is used again: the Christmas set gets
    // Snowflake0 to Snowflake3, then Tree4.
    Image* image = Kit::Picture(root, std::string(p.sprite) + std::to_string(n++), "Splash/" + set + "/" + p.sprite,
                                {0.5f, 0.5f}, p.pos, p.scale);
    auto* piece = image->GetGameObject()->AddComponent<SplashPiece>();
    piece->motion = p.motion;
    piece->delay = p.delay;
    piece->amount = p.amount;
    piece->period = p.period;
  }
  auto* item = root->GetGameObject()->AddComponent<AnimationSplashItem>();
  // BuildSplash makes all five sets up front. Without this they would lie on top of each other
  // from the first frame.
  root->GetGameObject()->SetActive(false);
  return item;
}

// Builds the sky, then the intro sets, then the logo, and last the controller object that is given
// pointers to them.
void BuildSplash() {
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  Kit::Background(c, "Splash/Background");
  RectTransform* intro = Kit::Stretch(Kit::Node(c, "Intro"));

  // Everything stays within 700 units of the centre so a 4:3 screen shows it all.
  AnimationSplashItem* christmas = IntroSet(intro, "Christmas",
      {{"Snowflake", {-620, 640}, 0.35f, Motion::Fall, 0.0f, 1400, 7.0f},
       {"Snowflake", {-250, 760}, 0.25f, Motion::Fall, 0.6f, 1500, 8.5f},
       {"Snowflake", {180, 700}, 0.3f, Motion::Fall, 1.1f, 1450, 7.5f},
       {"Snowflake", {560, 820}, 0.28f, Motion::Fall, 0.3f, 1550, 9.0f},
       {"Tree", {-560, -250}, 1.55f, Motion::Pulse, 0.2f, 0.06f, 3.0f},
       {"Snowman", {560, -285}, 1.2f, Motion::Bob, 0.5f, 14, 2.2f},
       {"Gift", {-300, -390}, 0.8f, Motion::Bob, 0.8f, 18, 1.6f},
       {"Santa", {310, -370}, 1.0f, Motion::Bob, 1.0f, 20, 1.8f},
       {"Star", {0, 340}, 0.7f, Motion::Pulse, 0.4f, 0.12f, 1.6f}});
  AnimationSplashItem* summer = IntroSet(intro, "Summer",
      {{"Sun", {-560, 300}, 1.1f, Motion::Spin, 0.0f, 360, 14.0f},
       {"PalmTree", {-600, -250}, 1.45f, Motion::Pulse, 0.3f, 0.06f, 3.2f},
       {"Umbrella", {560, -260}, 1.3f, Motion::Pulse, 0.5f, 0.06f, 3.6f},
       {"IceCream", {-300, -380}, 0.85f, Motion::Bob, 0.7f, 16, 1.7f},
       {"Crab", {250, -420}, 0.75f, Motion::Drift, 0.9f, 120, 3.0f},
       {"Watermelon", {580, 300}, 0.8f, Motion::Bob, 0.4f, 18, 2.0f},
       {"Sunglasses", {0, 340}, 0.7f, Motion::Pulse, 0.6f, 0.06f, 1.5f}});
  // The three sets named Rotation belong to no date. They go into the Animations list below, in
  // the order of their numbers.
  AnimationSplashItem* party = IntroSet(intro, "Rotation0",
      {{"Balloon", {-560, -420}, 1.1f, Motion::Rise, 0.0f, 420, 3.0f},
       {"Balloon", {590, -450}, 0.95f, Motion::Rise, 0.4f, 380, 3.4f},
       {"PartyPopper", {-320, -360}, 0.9f, Motion::Pulse, 0.6f, 0.06f, 1.2f},
       {"Cake", {330, -370}, 1.0f, Motion::Bob, 0.8f, 14, 1.8f},
       {"Confetti", {-500, 330}, 0.8f, Motion::Pulse, 0.3f, 0.12f, 1.6f},
       {"Sparkles", {520, 320}, 0.7f, Motion::Pulse, 0.5f, 0.12f, 1.6f}});
  AnimationSplashItem* space = IntroSet(intro, "Rotation1",
      {{"Rocket", {-560, -420}, 1.1f, Motion::Rise, 0.0f, 520, 3.2f},
       {"Planet", {560, 300}, 1.2f, Motion::Spin, 0.3f, 360, 16.0f},
       {"Moon", {-560, 320}, 0.9f, Motion::Bob, 0.5f, 16, 2.4f},
       {"Astronaut", {520, -320}, 1.1f, Motion::Bob, 0.7f, 26, 2.8f},
       {"Ufo", {-140, 380}, 0.7f, Motion::Drift, 0.9f, 260, 4.0f},
       {"Star", {300, 420}, 0.4f, Motion::Pulse, 0.2f, 0.12f, 1.6f},
       {"Star", {-320, -420}, 0.35f, Motion::Pulse, 0.6f, 0.12f, 1.6f}});
  AnimationSplashItem* sea = IntroSet(intro, "Rotation2",
      {{"Whale", {-600, 280}, 1.2f, Motion::Drift, 0.0f, 160, 3.5f},
       {"Fish", {560, 320}, 0.9f, Motion::Drift, 0.3f, -200, 3.0f},
       {"Octopus", {-540, -300}, 1.2f, Motion::Bob, 0.5f, 22, 2.2f},
       {"Blowfish", {540, -300}, 1.0f, Motion::Bob, 0.7f, 18, 1.9f},
       {"Shell", {-220, -410}, 0.7f, Motion::Pulse, 0.9f, 0.06f, 2.0f},
       {"Bubbles", {230, -430}, 0.7f, Motion::Rise, 0.4f, 300, 3.0f}});

  // The logo hangs from the canvas and not from the intro node, so it shows whichever set is
  // playing. It is made after the intro, which puts it later among the canvas's children.
  Image* logo = Kit::Picture(c, "Logo", "Splash/Logo", {0.5f, 0.5f}, {0, 30}, 1.0f);
  auto* logoMotion = logo->GetGameObject()->AddComponent<SplashPiece>();
  logoMotion->motion = Motion::Bob;
  logoMotion->delay = 0.1f;
  logoMotion->amount = 16;
  logoMotion->period = 2.4f;

  GameObject* controller = GameObject::Create("Splash");
  auto* scenes = controller->AddComponent<SceneManagerController>();
  scenes->SetEnabled(false);  // it only listens once the splash hands over
  auto* splash = controller->AddComponent<SplashScreen>();
  // The splash gets its list of start-up work from AppStart, so a new persistent manager is added
  // there and not in this scene.
  splash->Initializers = AppStart::Initializers();
  splash->_sceneManagerController = scenes;
  auto* animation = controller->AddComponent<SplashAnimation>();
  // The position in this list matches the folder number: party is Rotation0, space Rotation1, sea
  // Rotation2.
  animation->Animations = {party, space, sea};
  // Each period reads day, month, day, month: 20 December to 6 January, and 21 June to 31 August.
  // The Christmas one runs over the new year, so its start month, 12, is larger than its end
  // month, 1.
  animation->_animationPeriods = {{EventPeriod{20, 12, 6, 1}, christmas}, {EventPeriod{21, 6, 31, 8}, summer}};
}

}  // namespace

// Ties the scene's name to its builder. The name comes from AppStart's constant, so the two can't
// drift apart.
PANDELBY_SCENE(AppStart::SPLASH_SCENE, BuildSplash);

}  // namespace Merrowind
