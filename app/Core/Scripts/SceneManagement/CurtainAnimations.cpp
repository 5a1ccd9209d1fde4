/*
 * Builds the curtain's four clips in code and wires them into a state machine. The triggers start
 * the two moving clips, and each of these runs on into a looping clip that holds its final pose.
 * The hold poses repeat the end keys of the moving clips, so a change to one must be made in the
 * other or the curtain jumps.
 */
#include "Core/Scripts/SceneManagement/CurtainAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace Merrowind {

using namespace engine;

namespace {

// Both drapes move as mirror images; the left one's inner edge is its right edge.
void Drapes(AnimationClip& clip, std::initializer_list<std::pair<float, float>> keys) {
  AnimationTrack& left = clip.AddTrack("Left", "anchoredPosition.x");
  AnimationTrack& right = clip.AddTrack("Right", "anchoredPosition.x");
  for (auto [t, x] : keys) {
    left.Key(t, x, Interpolation::Smooth);
    // The negated x makes the mirror image: left at -1300 puts right at 1300.
    right.Key(t, -x, Interpolation::Smooth);
  }
}

void Valance(AnimationClip& clip, std::initializer_list<std::pair<float, float>> keys) {
  AnimationTrack& top = clip.AddTrack("Top", "anchoredPosition.y");
  for (auto [t, y] : keys) top.Key(t, y, Interpolation::Smooth);
}

}  // namespace

std::shared_ptr<AnimatorController> CurtainAnimations::Controller() {
  using C = CurtainAnimations;
  auto opened = AnimationClip::Create("Opened", 1.0f, true);
  Drapes(*opened, {{0.0f, C::OPEN_EDGE}});
  Valance(*opened, {{0.0f, C::VALANCE_HIDDEN}});

  auto close = AnimationClip::Create("Close", C::CLOSE_SECONDS, false);
  // Overshoots and settles: the edge reaches 70 at 0.55 s, swings back to 28 at 0.72 s and rests
  // at 40.
  Drapes(*close, {{0.0f, C::OPEN_EDGE}, {0.55f, C::CLOSED_EDGE + 30.0f}, {0.72f, C::CLOSED_EDGE - 12.0f},
                  {C::CLOSE_SECONDS, C::CLOSED_EDGE}});
  // The valance waits until 0.35 s, dips to -14, then settles at 0.
  Valance(*close, {{0.0f, C::VALANCE_HIDDEN}, {0.35f, C::VALANCE_HIDDEN}, {0.7f, -14.0f}, {C::CLOSE_SECONDS, 0.0f}});
  close->AddEvent(C::CLOSE_SECONDS, "EndAnimation");

  auto closed = AnimationClip::Create("Closed", 1.0f, true);
  Drapes(*closed, {{0.0f, C::CLOSED_EDGE}});
  Valance(*closed, {{0.0f, 0.0f}});

  auto open = AnimationClip::Create("Open", C::OPEN_SECONDS, false);
  // The edge first moves inward, from 40 to 65, before sweeping out to -1300.
  Drapes(*open, {{0.0f, C::CLOSED_EDGE}, {0.15f, C::CLOSED_EDGE + 25.0f}, {C::OPEN_SECONDS, C::OPEN_EDGE}});
  Valance(*open, {{0.0f, 0.0f}, {0.3f, 0.0f}, {C::OPEN_SECONDS, C::VALANCE_HIDDEN}});
  open->AddEvent(C::OPEN_SECONDS, "EndAnimation");

  auto c = AnimatorController::Create();
  c->AddTrigger("CloseTelon");
  c->AddTrigger("OpenTelon");
  c->AddState("Opened", opened);
  c->AddState("Close", close);
  c->AddState("Closed", closed);
  c->AddState("Open", open);
  c->SetDefaultState("Opened");
  // Leaving from any state lets a close interrupt an opening; barring self transitions keeps a
  // repeated trigger from restarting the clip.
  c->AddTransition(AnimatorController::ANY_STATE, "Close").WhenTrigger("CloseTelon").CanTransitionToSelf = false;
  c->AddTransition(AnimatorController::ANY_STATE, "Open").WhenTrigger("OpenTelon").CanTransitionToSelf = false;
  // Exit time 1.0 is the clip's full length, so the hold state follows only after the whole
  // movement.
  c->AddTransition("Close", "Closed").WithExitTime(1.0f);
  c->AddTransition("Open", "Opened").WithExitTime(1.0f);
  return c;
}

}  // namespace Merrowind
