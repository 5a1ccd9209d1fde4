/*
 * Finds the canvas of a UI element, tests pointer rays against the filters at or above it, runs
 * the tint fade and draws. CrossFadeColor sets up a fade, Update advances it, and Draw multiplies
 * the resulting tint with the colour and the group alpha. Subclasses supply the shape through
 * OnDraw, which Draw calls for effect copies first and for the graphic last.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
  for (GameObject* g = GetGameObject(); g; g = g->GetParentObject()) {
    if (Canvas* c = g->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
  }
  return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!IsActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (const GameObject* g = GetGameObject(); g; g = g->GetParentObject()) {
    for (const auto& c : g->GetAllComponents()) {
      if (c->IsDestroying()) continue;
      auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
      if (!filter || !c->IsActiveAndEnabled()) continue;
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
        // Canvas groups met after the cut-off are skipped, while other kinds of filter still count
        // all the way up.
        if (ignoreParentGroups) continue;
        // Set before the group's own test below, so this group still has its say.
        if (group->ignoreParentGroups) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
  }
  return true;
}

void Graphic::SetAllDirty() { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  // Channels not asked for keep the current tint, so an alpha-only fade leaves RGB where it
  // stands, even halfway through another fade.
  Color to = _tint;
  if (useRGB) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  if (duration <= 0.0f || !IsActiveAndEnabled()) {
    _tint = to;
    _fading = false;
    return;
  }
  // Starting from the tint shown now lets a new fade interrupt a running one without a jump.
  _fadeFrom = _tint;
  _fadeTo = to;
  _fadeElapsed = 0.0f;
  _fadeDuration = duration;
  _fadeUnscaled = ignoreTimeScale;
  _fading = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::Update() {
  if (!_fading) return;
  _fadeElapsed += _fadeUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  float t = _fadeDuration > 0 ? _fadeElapsed / _fadeDuration : 1.0f;
  if (t >= 1.0f) {
    _tint = _fadeTo;
    _fading = false;
  } else {
    _tint = Color::Lerp(_fadeFrom, _fadeTo, t);
  }
}

void Graphic::Draw(const UIDrawContext& ctx) {
  Color tint = color * _tint;
  tint.a *= ctx.alpha;
  const Affine2D m = ctx.worldToTarget * GetTransform()->GetLocalToWorld();
  GameObject* go = GetGameObject();
  if (go->GetAllComponents().size() > 2) {
    for (const auto& c : go->GetAllComponents()) {
      auto* fx = dynamic_cast<const Shadow*>(c.get());
      if (!fx || !fx->IsActiveAndEnabled() || fx->IsDestroying()) continue;
      Color ec = fx->effectColor;
      // The tint's alpha already includes ctx.alpha: a graphic at 0.5 in a group at 0.5 multiplies
      // the effect by 0.25, or by 0.5 without useGraphicAlpha.
      ec.a *= fx->useGraphicAlpha ? tint.a : ctx.alpha;
      if (ec.a <= 0.0f) continue;
      Vector2 offsets[Shadow::MAX_COPIES];
      int n = fx->GetOffsets(offsets);
      // The offset applies in local units, before m, so copies turn and scale with the graphic.
      for (int i = 0; i < n; ++i) OnDraw(ctx, m * Affine2D::TRS(offsets[i], 0, {1, 1}), ec, true);
    }
  }
  // A fully transparent graphic is skipped here, though its effects may still show when
  // useGraphicAlpha is off.
  if (tint.a > 0.0f) OnDraw(ctx, m, tint, false);
}

}  // namespace engine
