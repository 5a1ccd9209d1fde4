// Polling input for game code: touches with phases, mouse buttons and position, keys by name, with
// touch/mouse emulation, fed with raw or SDL events once a frame. UI events are EventSystem's.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

/// Process-wide input state. Screen positions are pixels with the origin at the bottom-left.
///
/// Emulation: with simulateMouseWithTouches the first finger down also acts as mouse button 0 and
/// sets MousePosition; with simulateTouchesWithMouse, while no finger is down, mouse button 0 acts as
/// a touch with fingerId 0 — so games that poll touches work with a mouse on the desktop. The
/// EventSystem sees the real pointers only, so nothing is delivered twice.
class Input {
public:
  /// When false only the first finger down is tracked.
  static inline bool multiTouchEnabled = true;
  static inline bool simulateMouseWithTouches = true;
  static inline bool simulateTouchesWithMouse = true;
  /// Seconds and pixels within which taps count as a repeated tap.
  static constexpr float MULTI_TAP_SECONDS = 0.5f;
  static constexpr float MULTI_TAP_PIXELS = 40.0f;

  /// Queues a raw event; it takes effect at the next BeginFrame.
  static void Feed(const InputEvent& event);
  /// Turns an SDL event (mouse, finger, key; window resize) into raw events.
  static void FeedSdlEvent(const SDL_Event& event);
  /// The screen size in pixels, for flipping window y (taken from Display until set).
  static void SetScreenSize(int width, int height);
  /// Applies the queued events and advances phases (Phase::Input, before the EventSystem).
  static void BeginFrame();
  /// Forgets every pointer, key and queued event (tests, focus loss).
  static void Reset();

  static int TouchCount();
  /// The touch at index (0 .. TouchCount()-1) this frame.
  static Touch GetTouch(int index);
  /// Whether mouse button (0 left, 1 right, 2 middle) is held.
  static bool GetMouseButton(int button);
  /// True in the frame the button went down.
  static bool GetMouseButtonDown(int button);
  /// True in the frame the button went up.
  static bool GetMouseButtonUp(int button);
  /// Pixels, origin bottom-left (z is 0).
  static Vector3 MousePosition();
  /// Whether key (a name like "escape", "space", "f11", "a", "left") is held.
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  /// Whether any key or mouse button is held.
  static bool AnyKey();
  static bool AnyKeyDown();

  /// A real pointer as the EventSystem processes it (the mouse's left button, or a finger).
  struct PointerState {
    int id = -1;
    Vector2 position;
    Vector2 delta;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool canceled = false;
  };
  /// The mouse (once it has been seen) and every finger, this frame.
  static const std::vector<PointerState>& GetPointers();
};

}  // namespace engine
