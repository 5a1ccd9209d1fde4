/*
 * Wraps object creation, canvas scaling and anchor set-up in calls that keep no state, and runs
 * the frame's canvas update ahead of the layout rebuild.
 */
#include "engine/ui/UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* UI::CreateObject(const std::string& name, Transform* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

Canvas* UI::CreateCanvas(const std::string& name, Vector2 referenceResolution, float matchWidthOrHeight) {
  GameObject* go = CreateObject(name);
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = referenceResolution;
  scaler->matchWidthOrHeight = matchWidthOrHeight;
  Canvas* canvas = go->AddComponent<Canvas>();
  // Runs once the scaler has its settings, so the caller need not wait for the next UI::Update.
  canvas->UpdateRect();
  return canvas;
}

void UI::Stretch(RectTransform* rt, float left, float right, float top, float bottom) {
  if (!rt) return;
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({left, bottom});
  // Right and top margins are negated to point inward: four margins of 10 give the offsets (10,
  // 10) and (-10, -10).
  rt->SetOffsetMax({-right, -top});
}

void UI::Update() {
  Canvas::UpdateCanvases();
  LayoutRebuilder::RebuildDirty();
}

}  // namespace engine
