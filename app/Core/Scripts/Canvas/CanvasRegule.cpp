#include "Core/Scripts/Canvas/CanvasRegule.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/CanvasScaler.h"

namespace Merrowind {

void CanvasRegule::Awake() {
  _canvasScaler = GetComponent<engine::CanvasScaler>();
  if (_canvasScaler) _canvasScaler->matchWidthOrHeight = MatchWidth();
}

float CanvasRegule::MatchFor(float screenWidth, float screenHeight) {
  if (screenHeight <= 0.0f) return 0.0f;
  // Wide screens always keep the reference height, whatever their pixel count: matching the
  // width of a phone narrower than the reference would leave less height than scenes are laid
  // out for (1600x720 would get 864 units of 1080).
  return screenWidth / screenHeight <= 1.7f ? 0.0f : 1.0f;
}

float CanvasRegule::MatchWidth() const {
  // Scenes without a camera draw only overlay canvases: the screen is what the camera would see.
  float w = static_cast<float>(engine::Display::GetWidth()), h = static_cast<float>(engine::Display::GetHeight());
  if (engine::Camera* cam = engine::Camera::Main()) {
    engine::Rect r = cam->GetPixelRect();
    w = r.width;
    h = r.height;
  }
  return MatchFor(w, h);
}

}  // namespace Merrowind
