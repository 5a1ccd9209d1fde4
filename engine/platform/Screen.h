// What the game may know of the display: size, safe area, target frame rate, sleep timeout, DPI.
// The app and the video backend fill it in; the desktop hooks here only forward to SDL.
#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/PixelRect.h"

namespace engine {

/// Process-wide screen facts with Unity-like accessors. Main thread only.
class Screen {
 public:
  /// Sleep timeout meaning "keep the screen on while the app runs".
  static constexpr int NEVER_SLEEP = -1;
  /// Sleep timeout meaning "whatever the device is set to" (the default).
  static constexpr int SYSTEM_SETTING = -2;
  /// Frame rate used until the app asks for another, in frames per second.
  static constexpr int DEFAULT_FRAME_RATE = 60;

  /// Screen (window) width in pixels.
  static int GetWidth();
  /// Screen (window) height in pixels.
  static int GetHeight();
  /// Records the screen size in pixels (the backend calls this on start and on resize).
  static void SetSize(int width, int height);

  /// The part of the screen free of notches and rounded corners, in pixels from the top-left:
  /// the area set (clipped to the screen), or the whole screen when none is set or it misses.
  static PixelRect GetSafeArea();
  /// Sets the safe area in pixels (`--safe-area`); nullopt returns to the whole screen.
  static void SetSafeArea(std::optional<PixelRect> area);
  /// Reads "X,Y,W,H" (whole pixels, W and H above 0); nullopt when malformed.
  static std::optional<PixelRect> ParseSafeArea(std::string_view text);

  /// The frame rate the app aims for, in frames per second.
  static int GetTargetFrameRate();
  /// Sets the frame rate to aim for, in frames per second (values below 1 restore the default).
  static void SetTargetFrameRate(int framesPerSecond);

  /// Seconds of inactivity before the device may dim, or NEVER_SLEEP / SYSTEM_SETTING.
  static int GetSleepTimeout();
  /// Sets the sleep timeout in seconds (or NEVER_SLEEP / SYSTEM_SETTING) and tells the handler.
  static void SetSleepTimeout(int seconds);
  /// Installs what applies sleep timeouts to the device, calling it with the current timeout;
  /// nullptr (the default, e.g. headless) just stores them.
  static void SetSleepHandler(std::function<void(int seconds)> handler);
  /// Installs the desktop handler: NEVER_SLEEP disables SDL's screen saver, others enable it;
  /// does nothing while SDL's video subsystem is not running.
  static void UseDesktopSleepHandler();

  /// Dots per inch of the display, or 0 when unknown.
  static float GetDpi();
  /// Records the display's DPI (0 = unknown).
  static void SetDpi(float dotsPerInch);
  /// Asks SDL for the DPI of a display and records it; false (DPI unchanged) when SDL cannot say.
  static bool ReadDpiFromDisplay(int displayIndex = 0);

  /// Puts every value back to its start state and removes the sleep handler (tests).
  static void Reset();
};

}  // namespace engine
