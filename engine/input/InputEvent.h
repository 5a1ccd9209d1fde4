// Backend-neutral input events as the window, the headless script runner or a test produce them:
// pointer down/move/up/cancel in window pixels (y down) and keys by name. Input consumes them.
#pragma once
#include <string>

namespace engine {

/// One raw input event.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };

  Type type = Type::PointerMove;
  /// -1 for the mouse, 0 and up for fingers.
  int pointerId = -1;
  /// Mouse button: 0 left, 1 right, 2 middle.
  int button = 0;
  /// Window pixels, origin top-left, y down.
  float x = 0.0f;
  float y = 0.0f;
  /// Key name for key events ("escape", "space", "f11", "a", "left").
  std::string key;

  static InputEvent Down(float x, float y, int pointerId = -1) {
    return {Type::PointerDown, pointerId, 0, x, y, {}};
  }
  static InputEvent Move(float x, float y, int pointerId = -1) {
    return {Type::PointerMove, pointerId, 0, x, y, {}};
  }
  static InputEvent Up(float x, float y, int pointerId = -1) {
    return {Type::PointerUp, pointerId, 0, x, y, {}};
  }
  static InputEvent Key(const std::string& name, bool down) {
    return {down ? Type::KeyDown : Type::KeyUp, -1, 0, 0, 0, name};
  }
};

}  // namespace engine
