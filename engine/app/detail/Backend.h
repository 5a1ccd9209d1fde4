// Where frames go and events come from: a desktop window, or an image in memory when
// headless. The Application talks to one of these and nothing else of SDL's video.
#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine::detail {

class Backend {
public:
  virtual ~Backend() = default;
  /// The renderer frames are drawn with.
  virtual SDL_Renderer* GetRenderer() const = 0;
  /// Shows the drawn frame.
  virtual void Present() = 0;
  /// Hands every pending event to fn; false once the user asked to quit.
  virtual bool PumpEvents(const std::function<void(const SDL_Event&)>& fn) = 0;
  /// The drawable size, pixels.
  virtual void GetSize(int& width, int& height) const = 0;
  virtual void ToggleFullscreen() {}
  virtual bool IsHeadless() const = 0;
  /// The frame image in memory when there is one (headless), for the direct drawing path.
  virtual SDL_Surface* GetSurface() const { return nullptr; }

  /// A resizable window with the accelerated renderer where there is one; nullptr with error.
  static std::unique_ptr<Backend> CreateWindow(const std::string& title, int width, int height, std::string& error);
  /// A software renderer drawing into memory; nullptr with error.
  static std::unique_ptr<Backend> CreateHeadless(int width, int height, std::string& error);
};

}  // namespace engine::detail
