#include "Scenes/Prefabs.h"

#include "Core/Scripts/SceneManagement/CurtainAnimations.h"
#include "Core/Scripts/SceneManagement/FadeBlack.h"
#include "Core/Scripts/SceneManagement/FadeEffect.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

using namespace engine;

GameObject* Prefabs::Curtain(Transform*) {
  // Always by height: the drapes are cut to cover any screen shape at that scale.
  GameObject* root = Kit::Canvas("FadeEffect", 1000, false);
  Transform* t = root->GetTransform();
  // Drapes wide enough to cover half of a 20:9 screen each, meeting with a little overlap.
  for (bool left : {true, false}) {
    Image* drape = Kit::Panel(t, left ? "Left" : "Right", left ? "Curtain/Left" : "Curtain/Right", {0.5f, 0.5f}, {},
                              {1400.0f, 1240.0f});
    drape->type = Image::Type::Simple;
    RectTransform* rt = drape->GetRectTransform();
    rt->SetPivot({left ? 1.0f : 0.0f, 0.5f});
    rt->SetAnchoredPosition({left ? CurtainAnimations::OPEN_EDGE : -CurtainAnimations::OPEN_EDGE, 0.0f});
    drape->raycastTarget = true;  // a closed curtain takes the touches meant for the scene behind
  }
  Image* top = Kit::Panel(t, "Top", "Curtain/Top", {0.5f, 1.0f}, {}, {2700.0f, 270.0f});
  top->type = Image::Type::Simple;
  top->raycastTarget = false;
  top->GetRectTransform()->SetPivot({0.5f, 1.0f});
  top->GetRectTransform()->SetAnchoredPosition({0.0f, CurtainAnimations::VALANCE_HIDDEN});
  auto* anim = root->AddComponent<Animator>();
  anim->SetController(CurtainAnimations::Controller());
  anim->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);  // a paused game still leaves through it
  root->AddComponent<FadeEffect>();
  return root;
}

GameObject* Prefabs::FadeBlack(Transform* parent) {
  RectTransform* rt = Kit::Stretch(Kit::Node(parent, "FadeBlack"));
  Image* cover = Kit::Dim(rt, 0.0f);
  cover->color = Color(0, 0, 0, 0);
  cover->raycastTarget = false;  // a look only: a clear cover must not swallow touches
  auto fadeIn = AnimationClip::Create("fadein", 0.6f);
  fadeIn->AddTrack("Dim", "alpha").Key(0.0f, 1.0f).Key(0.6f, 0.0f);
  fadeIn->AddEvent(0.6f, "EndAnimation");
  auto fadeOut = AnimationClip::Create("fadeout", 0.6f);
  fadeOut->AddTrack("Dim", "alpha").Key(0.0f, 0.0f).Key(0.6f, 1.0f);
  fadeOut->AddEvent(0.6f, "EndAnimation");
  auto c = AnimatorController::Create();
  c->AddTrigger("fadein");
  c->AddTrigger("fadeout");
  c->AddState("Idle");
  c->AddState("FadeIn", fadeIn);
  c->AddState("FadeOut", fadeOut);
  c->SetDefaultState("Idle");
  c->AddTransition(AnimatorController::ANY_STATE, "FadeIn").WhenTrigger("fadein");
  c->AddTransition(AnimatorController::ANY_STATE, "FadeOut").WhenTrigger("fadeout");
  GameObject* go = rt->GetGameObject();
  go->AddComponent<Animator>()->SetController(c);
  go->AddComponent<Merrowind::FadeBlack>();
  return go;
}

}  // namespace Merrowind
