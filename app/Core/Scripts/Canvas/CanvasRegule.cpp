#include "Core/Scripts/Canvas/CanvasRegule.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/CanvasScaler.h"

namespace Merrowind {

void CanvasRegule::Awake() {
  _canvasScaler = GetComponent<engine::CanvasScaler>();
  if (_canvasScaler) _canvasScaler->matchWidthOrHeight = MatchWidth();
}

float CanvasRegule::MatchFor(float screenWidth, float screenHeight, float referenceWidth) {
  if (screenHeight <= 0.0f) return 0.0f;
  if (screenWidth / screenHeight <= 1.7f) return 0.0f;
  return referenceWidth <= screenWidth ? 1.0f : 0.0f;
}

float CanvasRegule::MatchWidth() const {
  // Scenes without a camera draw only overlay canvases: the screen is what the camera would see.
  float w = static_cast<float>(engine::Display::GetWidth()), h = static_cast<float>(engine::Display::GetHeight());
  if (engine::Camera* cam = engine::Camera::Main()) {
    engine::Rect r = cam->GetPixelRect();
    w = r.width;
    h = r.height;
  }
  return MatchFor(w, h, _canvasScaler ? _canvasScaler->referenceResolution.x : 0.0f);
}

}  // namespace Merrowind
