/*
 * Finds the root of a canvas tree, resolves its scale and places its RectTransform over the screen
 * or in front of its camera. UpdateRect does the placing; it runs on enable, on a changed scale
 * factor and from UpdateCanvases, and leaves nested and world-space canvases alone. Constructor
 * and destructor keep the canvas listed in InstanceList, which the static methods walk. Nested
 * canvases take their scale from the root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasRaycaster.h"

namespace engine {

Canvas::Canvas()
    : _sequence(InstanceList<Canvas>::NextSequence()),
      _raycaster(std::make_unique<detail::CanvasRaycaster>(this)) {
  InstanceList<Canvas>::Add(this);
}

Canvas::~Canvas() { InstanceList<Canvas>::Remove(this); }

const std::vector<Canvas*>& Canvas::GetAllCanvases() { return InstanceList<Canvas>::All(); }

void Canvas::GetRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : InstanceList<Canvas>::All()) {
    if (c->IsActiveAndEnabled() && !c->IsDestroying() && c->IsRootCanvas() && c->GetRectTransform())
      out.push_back(c);
  }
}

RectTransform* Canvas::GetRectTransform() const {
  auto* rt = dynamic_cast<RectTransform*>(GetTransform());
  // The flag limits the warning to one per canvas, as this lookup runs again on each placement.
  if (!rt && !_warned) {
    _warned = true;
    Log::Warning("Canvas '" + GetName() + "' has no RectTransform and is not shown");
  }
  return rt;
}

bool Canvas::IsRootCanvas() const {
  for (GameObject* g = GetGameObject()->GetParentObject(); g; g = g->GetParentObject()) {
    // A disabled canvas above doesn't count, so this one acts as a root while those above it are
    // switched off.
    if (Canvas* c = g->GetComponent<Canvas>(); c && c->IsEnabled()) return false;
  }
  return true;
}

Canvas* Canvas::GetRootCanvas() const {
  const Canvas* root = this;
  for (GameObject* g = GetGameObject()->GetParentObject(); g; g = g->GetParentObject()) {
    // The walk goes on after a match so that the topmost enabled canvas wins; with none above, the
    // result is this canvas.
    if (Canvas* c = g->GetComponent<Canvas>(); c && c->IsEnabled()) root = c;
  }
  return const_cast<Canvas*>(root);
}

float Canvas::GetScaleFactor() const {
  const Canvas* root = GetRootCanvas();
  return root->_scaleFactor;
}

void Canvas::SetScaleFactor(float scale) {
  // Zero and negative scales are refused because UpdateRect divides by the scale.
  if (scale <= 0 || scale == _scaleFactor) return;
  _scaleFactor = scale;
  UpdateRect();
}

Canvas::RenderMode Canvas::GetEffectiveRenderMode() const {
  // Thanks to this fallback, an effective mode of ScreenSpaceCamera implies a camera, and
  // UpdateRect relies on that when it uses worldCamera unchecked.
  if (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera) return RenderMode::ScreenSpaceOverlay;
  return renderMode;
}

Camera* Canvas::GetEventCamera() const {
  switch (GetEffectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return worldCamera.Get();
    case RenderMode::WorldSpace:
      return worldCamera ? worldCamera.Get() : Camera::Main();
  }
  return nullptr;
}

int Canvas::GetSortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

void Canvas::OnEnable() { UpdateRect(); }

void Canvas::UpdateRect() {
  if (!IsRootCanvas()) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const RenderMode mode = GetEffectiveRenderMode();
  if (mode == RenderMode::WorldSpace) return;  // placed by its owner
  // The scaler counts as soon as it is switched on, so sizes are right while a scene is built.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled() && !scaler->IsDestroying()) {
    Vector2 screen(static_cast<float>(Display::GetWidth()), static_cast<float>(Display::GetHeight()));
    if (mode == RenderMode::ScreenSpaceCamera) screen = worldCamera->GetPixelRect().Size();
    // Overwrites a scale given through SetScaleFactor, so while a scaler is enabled its result
    // wins at each placement.
    _scaleFactor = scaler->ComputeScaleFactor(screen);
    referencePixelsPerUnit = scaler->referencePixelsPerUnit;
  }
  const float s = _scaleFactor;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  if (mode == RenderMode::ScreenSpaceOverlay) {
    // Canvas units times the scale are screen pixels: the canvas's world space is the screen.
    const float w = static_cast<float>(Display::GetWidth()), h = static_cast<float>(Display::GetHeight());
    // On a 1920 x 1080 display with scale 2 the rect is 960 x 540 units, and the local scale of 2
    // brings it back to 1920 x 1080 pixels.
    rt->SetSizeDelta({w / s, h / s});
    rt->SetLocalRotation(0.0f);
    rt->SetLocalScale({s, s, 1});
    // With the pivot centred, this puts the rect's lower-left corner at the origin.
    rt->SetPosition({w * 0.5f, h * 0.5f, 0});
    return;
  }
  // In front of the camera, scaled so the canvas fills its view.
  Camera* cam = worldCamera.Get();
  Rect pixels = cam->GetPixelRect();
  // Twice orthographicSize is the view height in world units: size 5 over 1000 pixels gives 0.01
  // units per pixel. A view without height uses 1 to avoid dividing by zero.
  const float unitsPerPixel = pixels.height > 0 ? 2.0f * cam->orthographicSize / pixels.height : 1.0f;
  Transform* ct = cam->GetTransform();
  Vector3 cp = ct->GetPosition();
  rt->SetSizeDelta({pixels.width / s, pixels.height / s});
  rt->SetRotation(ct->GetRotation());
  rt->SetLocalScale({unitsPerPixel * s, unitsPerPixel * s, 1});
  rt->SetPosition({cp.x, cp.y, cp.z + planeDistance});
}

IRaycaster* Canvas::GetRaycaster() {
  if (auto* gr = GetComponent<GraphicRaycaster>()) return gr->IsActiveAndEnabled() ? gr : nullptr;
  return _raycaster.get();
}

void Canvas::UpdateCanvases() {
  for (Canvas* c : InstanceList<Canvas>::All()) {
    if (c->IsActiveAndEnabled() && !c->IsDestroying()) c->UpdateRect();
  }
}

void Canvas::ForceUpdateCanvases() {
  // Rects go first so that the layout pass works from the canvases' new sizes.
  UpdateCanvases();
  LayoutRebuilder::RebuildDirty();
}

}  // namespace engine
