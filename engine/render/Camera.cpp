/*
 * Works out where a camera draws and converts points between world, viewport and screen. The
 * conversions all rest on GetPixelRect, the viewport in target pixels, and the world ones also on
 * GetWorldToScreenMatrix, built from that rect, the orthographic size and the transform. Nothing
 * is cached, so changes to the public fields or the transform take effect on the next call. Each
 * camera is in the shared instance list from construction to destruction.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Camera::Camera() : _sequence(InstanceList<Camera>::NextSequence()) { InstanceList<Camera>::Add(this); }

Camera::~Camera() { InstanceList<Camera>::Remove(this); }

const std::vector<Camera*>& Camera::GetAllCameras() { return InstanceList<Camera>::All(); }

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : InstanceList<Camera>::All()) {
    if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    // A tagged camera wins wherever it stands in the list, so the search can end early only here;
    // the first usable camera is kept as the fallback.
    if (c->GetGameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::GetTargetWidth() const { return targetTexture ? targetTexture->GetWidth() : Display::GetWidth(); }

int Camera::GetTargetHeight() const {
  return targetTexture ? targetTexture->GetHeight() : Display::GetHeight();
}

Rect Camera::GetPixelRect() const {
  float w = static_cast<float>(GetTargetWidth()), h = static_cast<float>(GetTargetHeight());
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  // Edges are clamped rather than the size, so a viewport partly off the target shrinks: x -0.5
  // with width 1 covers 0 to 0.5, or 640 of 1280 pixels.
  float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect::MinMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::GetAspect() const {
  Rect p = GetPixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Affine2D Camera::GetWorldToScreenMatrix() const {
  Rect p = GetPixelRect();
  // Keeps the division below from meeting a zero or negative size.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  // Pixels per world unit: a 720 pixel high viewport with size 5 shows 10 units at 72 pixels each.
  float scale = p.height / (2.0f * size);
  Vector3 pos = GetTransform()->GetPosition();
  float rot = GetTransform()->GetRotation();
  Affine2D toCenter = Affine2D::TRS(p.Center(), -rot, {scale, scale});
  Affine2D fromCamera = Affine2D::TRS({-pos.x, -pos.y}, 0.0f, {1, 1});
  // The right-hand matrix applies first: the camera's position moves to the origin, then the world
  // turns against the camera's rotation, is scaled and lands on the viewport's centre.
  return toCenter * fromCamera;
}

Rect Camera::GetWorldRect() const {
  Rect p = GetPixelRect();
  Affine2D inv = GetWorldToScreenMatrix().Inverse();
  // All four corners are needed because a rotated camera sees a tilted rectangle; the result is
  // the box around it, which is larger than the area seen.
  Vector2 c[4] = {inv.MultiplyPoint(p.Min()), inv.MultiplyPoint({p.xMax(), p.y}), inv.MultiplyPoint(p.Max()),
                  inv.MultiplyPoint({p.x, p.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 s = GetWorldToScreenMatrix().MultiplyPoint(world);
  return {s.x, s.y, world.z - GetTransform()->GetPosition().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 w = GetWorldToScreenMatrix().Inverse().MultiplyPoint(screen);
  // Adds back the camera's z that WorldToScreenPoint subtracts, so the two undo each other.
  return {w.x, w.y, GetTransform()->GetPosition().z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect p = GetPixelRect();
  // A viewport with no width or height gives 0 on that axis instead of dividing by zero.
  return {p.width > 0 ? (screen.x - p.x) / p.width : 0.0f, p.height > 0 ? (screen.y - p.y) / p.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect p = GetPixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

}  // namespace engine
