/*
 * Connects animation property names to engine components: each registered setter receives a game
 * object and an animated value and writes it into the matching component. Layout properties go
 * through the RectTransform, while colour and sprite properties try UI components first and the
 * SpriteRenderer after. An object that lacks a suitable component is left unchanged, without any
 * message.
 */
#include "engine/app/detail/EngineBindings.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {
namespace {

// Gives null when the object's transform is not a RectTransform, which the layout setters take as
// nothing to do.
RectTransform* Rect(GameObject* go) { return dynamic_cast<RectTransform*>(go->GetTransform()); }

// "color" and "alpha" reach the first thing on the object that has a colour.
void SetColor(GameObject* go, const AnimValue& v, bool alphaOnly) {
  // The first match wins, so a CanvasGroup fades only when the object has neither a Graphic nor a
  // SpriteRenderer, and a "color" value never reaches it.
  if (auto* g = go->GetComponent<Graphic>()) {
    g->color = alphaOnly ? g->color.WithAlpha(v.AsFloat()) : v.AsColor();
  } else if (auto* s = go->GetComponent<SpriteRenderer>()) {
    s->color = alphaOnly ? s->color.WithAlpha(v.AsFloat()) : v.AsColor();
  } else if (auto* group = go->GetComponent<CanvasGroup>(); group && alphaOnly) {
    group->alpha = v.AsFloat();
  }
}

}  // namespace

void RegisterEngineBindings() {
  AnimationBindings::Register("anchoredPosition", [](GameObject* go, const AnimValue& v) {
    if (RectTransform* rt = Rect(go)) rt->SetAnchoredPosition(v.AsVector2());
  });
  AnimationBindings::Register("anchoredPosition.x", [](GameObject* go, const AnimValue& v) {
    // The other axis is read back and kept, so separate x and y curves can run together: at (10,
    // 20) an x value of 50 gives (50, 20).
    if (RectTransform* rt = Rect(go)) rt->SetAnchoredPosition({v.AsFloat(), rt->GetAnchoredPosition().y});
  });
  AnimationBindings::Register("anchoredPosition.y", [](GameObject* go, const AnimValue& v) {
    if (RectTransform* rt = Rect(go)) rt->SetAnchoredPosition({rt->GetAnchoredPosition().x, v.AsFloat()});
  });
  AnimationBindings::Register("sizeDelta", [](GameObject* go, const AnimValue& v) {
    if (RectTransform* rt = Rect(go)) rt->SetSizeDelta(v.AsVector2());
  });
  AnimationBindings::Register("color", [](GameObject* go, const AnimValue& v) { SetColor(go, v, false); });
  AnimationBindings::Register("alpha", [](GameObject* go, const AnimValue& v) { SetColor(go, v, true); });
  AnimationBindings::Register("sprite", [](GameObject* go, const AnimValue& v) {
    auto sprite = SpriteCache::Get(v.AsString());
    if (auto* image = go->GetComponent<Image>()) {
      image->sprite = sprite;
    } else if (auto* s = go->GetComponent<SpriteRenderer>()) {
      s->sprite = sprite;
    }
  });
  AnimationBindings::Register("fillAmount", [](GameObject* go, const AnimValue& v) {
    if (auto* image = go->GetComponent<Image>()) image->fillAmount = v.AsFloat();
  });
  AnimationBindings::Register("enabled", [](GameObject* go, const AnimValue& v) {
    // The first behaviour that is not the transform: the usual target of an "enabled" curve.
    for (const auto& c : go->GetAllComponents()) {
      // Only one component is switched per call; any further ones keep their state.
      if (c.get() != go->GetTransform()) {
        c->SetEnabled(v.AsBool());
        return;
      }
    }
  });
}

}  // namespace engine::detail
