/*
 * Keeps what the app and the video backend report about the display in one process-wide state,
 * which the static accessors read and write without locking. Size, frame rate and DPI are brought
 * into range as they are stored, while the safe area is stored as given and clipped on each read,
 * so it follows later resizes. Sleep timeouts are stored and passed on to an optional handler.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

struct ScreenState {
  int width = 0;
  int height = 0;
  std::optional<PixelRect> safeArea;
  int targetFrameRate = Screen::DEFAULT_FRAME_RATE;
  int sleepTimeout = Screen::SYSTEM_SETTING;
  std::function<void(int)> sleepHandler;
  float dpi = 0.0f;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

// SDL can only switch its screen saver on or off, so a timeout in seconds, such as 30, has the
// same effect as SYSTEM_SETTING.
void ApplyWithSdl(int seconds) {
  // Without video there is no screen saver to talk to (headless runs, tests).
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (seconds == Screen::NEVER_SLEEP) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace

int Screen::GetWidth() { return State().width; }
int Screen::GetHeight() { return State().height; }

void Screen::SetSize(int width, int height) {
  State().width = std::max(0, width);
  State().height = std::max(0, height);
}

PixelRect Screen::GetSafeArea() {
  const ScreenState& s = State();
  const PixelRect full{0, 0, s.width, s.height};
  if (!s.safeArea) return full;
  const PixelRect& a = *s.safeArea;
  const int64_t x0 = std::max(a.X, 0), y0 = std::max(a.Y, 0);
  // Added in 64 bits so a large X plus Width cannot overflow, and from the unclipped X so the part
  // beyond the left edge is lost: X -10 and Width 100 on a 1280 pixel wide screen span 0 to 90.
  const int64_t x1 = std::min<int64_t>(int64_t{a.X} + a.Width, s.width);
  const int64_t y1 = std::min<int64_t>(int64_t{a.Y} + a.Height, s.height);
  if (x1 <= x0 || y1 <= y0) return full;
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

void Screen::SetSafeArea(std::optional<PixelRect> area) { State().safeArea = area; }

std::optional<PixelRect> Screen::ParseSafeArea(std::string_view text) {
  int values[4] = {};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (p == end || *p != ',') return std::nullopt;
      ++p;
    }
    // from_chars allows a leading '-' but no '+' or spaces: exactly what we want.
    auto [next, ec] = std::from_chars(p, end, values[i]);
    // A number too big for int fails here, as does an empty field like the second one in "1,,2,3".
    if (ec != std::errc() || next == p) return std::nullopt;
    p = next;
  }
  if (p != end) return std::nullopt;
  PixelRect rect{values[0], values[1], values[2], values[3]};
  if (rect.X < 0 || rect.Y < 0 || rect.IsEmpty()) return std::nullopt;
  return rect;
}

int Screen::GetTargetFrameRate() { return State().targetFrameRate; }

void Screen::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond >= 1 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

int Screen::GetSleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int seconds) {
  // Stored first, so a handler that reads GetSleepTimeout sees the new value.
  State().sleepTimeout = seconds;
  if (State().sleepHandler) State().sleepHandler(seconds);
}

void Screen::SetSleepHandler(std::function<void(int)> handler) {
  State().sleepHandler = std::move(handler);
  // Applies a timeout that was set before this handler was installed.
  if (State().sleepHandler) State().sleepHandler(State().sleepTimeout);
}

void Screen::UseDesktopSleepHandler() { SetSleepHandler(ApplyWithSdl); }

float Screen::GetDpi() { return State().dpi; }
void Screen::SetDpi(float dotsPerInch) { State().dpi = std::max(0.0f, dotsPerInch); }

bool Screen::ReadDpiFromDisplay(int displayIndex) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  float diagonal = 0.0f;
  if (SDL_GetDisplayDPI(displayIndex, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
    return false;
  }
  SetDpi(diagonal);
  return true;
}

void Screen::Reset() { State() = ScreenState(); }

}  // namespace engine
