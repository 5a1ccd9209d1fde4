/*
 * Sets the camera's half height each frame: with the defaults a 4:3 view gets 19.2 / 1.333 / 2 =
 * 7.2, while 16:9 stays at 5.4.
 */
#include "Games/ArtGames/Screens/KeepWorldWidth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Merrowind::ArtGames {

void KeepWorldWidth::LateUpdate() {
  auto* cam = GetComponent<engine::Camera>();
  if (!cam) return;
  const float aspect = cam->GetAspect();
  cam->orthographicSize = aspect > 0 ? std::max(halfHeight, width / aspect / 2.0f) : halfHeight;
}

}  // namespace Merrowind::ArtGames
