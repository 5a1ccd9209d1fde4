// The main UI canvas of a scene and its scaler, for components that convert screen pixels to
// canvas units (finger movement divided by the scale factor).
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace Merrowind {

class CanvasReference : public engine::Component {
public:
  static inline CanvasReference* Instance = nullptr;

  engine::Canvas* Canvas() const { return _canvas; }
  engine::CanvasScaler* CanvasScaler() const { return _canvasScaler; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Canvas* _canvas = nullptr;
  engine::CanvasScaler* _canvasScaler = nullptr;
};

}  // namespace Merrowind
