// Draws a whole frame: every camera by depth (its world renderers and camera/world canvases sorted
// by sorting layer, order and depth), then the overlay canvases by sorting order. The app presents.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"

namespace engine {

class Camera;
class Canvas;
class Renderable;
class Renderer;

/// The frame's draw order and the calls to make it.
class RenderPipeline {
public:
  /// The pipeline the app draws with.
  static RenderPipeline& Main();

  /// The screen colour where no camera clears.
  Color clearColor = Color::Black();

  /// Draws one frame into renderer's screen (and cameras' render textures), then flushes it.
  void Render(Renderer& renderer);
  /// Draw calls of the last Render.
  int GetDrawCallCount() const { return _drawCalls; }
  /// Renderers and canvases drawn by the last Render.
  int GetDrawnItemCount() const { return _drawnItems; }

private:
  struct Item {
    int layer;
    int order;
    float z;
    uint64_t sequence;
    Renderable* renderable;
    Canvas* canvas;
  };
  void RenderCamera(Renderer& r, Camera& camera);
  void DrawCanvas(Renderer& r, Canvas& canvas, const Affine2D& worldToTarget);

  std::vector<Camera*> _cameras;
  std::vector<Item> _items;
  std::vector<Canvas*> _canvases;
  std::vector<Canvas*> _overlays;
  int _drawCalls = 0;
  int _drawnItems = 0;
};

}  // namespace engine
