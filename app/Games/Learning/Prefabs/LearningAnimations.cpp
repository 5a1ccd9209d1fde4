/*
 * Builds the animator controllers for buttons, answer box and stars out of code-made clips.
 * Buttons and box share one pattern: an Idle default plus triggered states that can be entered
 * from any state. Stars follow a bool instead. Clip events name the component methods to run at
 * set times, so key times and event times have to be changed together.
 */
#include "Games/Learning/Prefabs/LearningAnimations.h"

#include "Games/Learning/Core/Scripts/UI/ButtonAnswer.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/AnswerTextHandler.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Star.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace Merrowind::Learning {

using namespace engine;

namespace {

std::shared_ptr<AnimationClip> Still(const char* name) {
  auto clip = AnimationClip::Create(name, 0.1f, false);
  clip->AddTrack("", "scale").Key(0.0f, 1.0f).Key(0.1f, 1.0f);
  return clip;
}

std::shared_ptr<AnimationClip> PopShow() {
  auto clip = AnimationClip::Create("Show", 0.4f, false);
  clip->AddTrack("", "scale")
      .Key(0.0f, 0.0f)
      .Key(0.25f, 1.12f, Interpolation::Smooth)
      .Key(0.4f, 1.0f, Interpolation::Smooth);
  return clip;
}

// length must stay above BOX_HIDDEN_AT so the keys keep their order. The lengths in use, 0.3 and
// 0.35, leave 0.05 s and 0.1 s at scale 0.
std::shared_ptr<AnimationClip> ShrinkHide(float length) {
  auto clip = AnimationClip::Create("Hide", length, false);
  clip->AddTrack("", "scale")
      .Key(0.0f, 1.0f)
      .Key(0.08f, 1.08f, Interpolation::Smooth)
      .Key(LearningAnimations::BOX_HIDDEN_AT, 0.0f, Interpolation::Smooth)
      .Key(length, 0.0f);
  return clip;
}

void AddTriggeredState(AnimatorController& c, const char* name, std::shared_ptr<AnimationClip> clip,
                       bool backToIdle) {
  c.AddTrigger(name);
  c.AddState(name, std::move(clip));
  c.AddTransition(AnimatorController::ANY_STATE, name).WhenTrigger(name);
  // Without this transition the state has no exit of its own: after "Hide" the object waits for
  // another trigger, such as "Show".
  if (backToIdle) c.AddTransition(name, "Idle").WithExitTime(1.0f);
}

}  // namespace

std::shared_ptr<AnimatorController> LearningAnimations::Button() {
  auto c = AnimatorController::Create();
  c->AddState("Idle", Still("Idle"));
  c->SetDefaultState("Idle");
  auto press = AnimationClip::Create(ButtonAnswer::PRESSTRIGGER, 0.3f, false);
  press->AddTrack("", "scale")
      .Key(0.0f, 1.0f)
      .Key(0.1f, 0.88f, Interpolation::Smooth)
      .Key(0.22f, 1.05f, Interpolation::Smooth)
      .Key(0.3f, 1.0f, Interpolation::Smooth);
  AddTriggeredState(*c, ButtonAnswer::PRESSTRIGGER, press, true);
  AddTriggeredState(*c, ButtonAnswer::HIDETRIGGER, ShrinkHide(0.3f), false);
  AddTriggeredState(*c, ButtonAnswer::SHOWTRIGGER, PopShow(), true);
  return c;
}

std::shared_ptr<AnimatorController> LearningAnimations::AnswerBox() {
  auto c = AnimatorController::Create();
  c->AddState("Idle", Still("Idle"));
  c->SetDefaultState("Idle");
  auto correct = AnimationClip::Create("Correct", 0.5f, false);
  correct->AddTrack("", "scale")
      .Key(0.0f, 1.0f)
      .Key(0.15f, 1.18f, Interpolation::Smooth)
      .Key(0.32f, 0.95f, Interpolation::Smooth)
      .Key(0.5f, 1.0f, Interpolation::Smooth);
  correct->AddEvent(0.05f, AnswerTextHandler::STROKE_EVENT);
  AddTriggeredState(*c, "Correct", correct, true);
  auto hide = ShrinkHide(0.35f);
  // Fires at 0.30 s, after the scale reaches 0 at 0.25 and before the clip ends at 0.35, so the
  // change of value is not seen.
  hide->AddEvent(BOX_HIDDEN_AT + 0.05f, AnswerTextHandler::UPDATE_EVENT);
  AddTriggeredState(*c, "Hide", hide, false);
  AddTriggeredState(*c, "Show", PopShow(), true);
  return c;
}

std::shared_ptr<AnimatorController> LearningAnimations::Star() {
  auto c = AnimatorController::Create();
  c->AddBool(Star::ON_PARAMETER, false);
  auto off = AnimationClip::Create("Off", 0.1f, false);
  // Constant, because there is nothing between two sprites to blend.
  off->AddTrack("", "sprite").Key(0.0f, "UI/StarEmpty", Interpolation::Constant);
  // Brings the scale back to 1 when a star is cleared in the middle of its pop.
  off->AddTrack("", "scale").Key(0.0f, 1.0f);
  c->AddState("Off", off);
  c->SetDefaultState("Off");
  auto on = AnimationClip::Create("On", 0.55f, false);
  on->AddTrack("", "sprite").Key(0.0f, "UI/Star", Interpolation::Constant);
  on->AddTrack("", "scale")
      .Key(0.0f, 0.4f)
      .Key(0.25f, 1.4f, Interpolation::Smooth)
      .Key(0.45f, 1.0f, Interpolation::Smooth)
      .Key(0.55f, 1.0f);
  // The scale is back to 1 at 0.45 s, so an animator switched off here leaves the star at its
  // normal size. The time must also stay inside the 0.55 s clip.
  on->AddEvent(0.5f, Star::END_EVENT);
  c->AddState("On", on);
  c->AddTransition("Off", "On").WhenBool(Star::ON_PARAMETER, true);
  // The condition holds for as long as the star is unlit, so without this setting the Off state
  // could keep entering itself again.
  c->AddTransition(AnimatorController::ANY_STATE, "Off").WhenBool(Star::ON_PARAMETER, false).CanTransitionToSelf = false;
  return c;
}

}  // namespace Merrowind::Learning
