// The size of the main drawing target (window or headless frame) in pixels, as cameras and
// canvases see it. The app sets it on start and resize; the render pipeline keeps it in step.
#pragma once

namespace engine {

/// Size of the screen being drawn, in pixels.
class Display {
public:
  /// Screen width in pixels.
  static int GetWidth() { return _width; }
  /// Screen height in pixels.
  static int GetHeight() { return _height; }
  /// Records the screen size in pixels (ignored when a side is below 1).
  static void SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    _width = width;
    _height = height;
  }

private:
  static inline int _width = 1280;
  static inline int _height = 720;
};

}  // namespace engine
