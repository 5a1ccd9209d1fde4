// Where frames go and events come from: a desktop window, or an image in memory when
// headless. The Application talks to one of these and nothing else of SDL's video.
#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::detail {

/// How a window picks its renderer: the automatic choice, or one forced by PANDELBY_RENDERER.
enum class RendererChoice { Automatic, Software, Gpu };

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
  /// The frame image in memory for the direct drawing path (headless, or a window drawn by the CPU).
  /// @warning a window's surface is replaced when its size changes: ask again after each resize.
  virtual SDL_Surface* GetSurface() const { return nullptr; }

  /// A resizable window, with the accelerated renderer unless that one draws on the CPU anyway
  /// (then SDL's software renderer on the window surface is far cheaper); nullptr with error.
  static std::unique_ptr<Backend> CreateWindow(const std::string& title, int width, int height,
                                               RendererChoice choice, std::string& error);
  /// A software renderer drawing into memory; nullptr with error.
  static std::unique_ptr<Backend> CreateHeadless(int width, int height, std::string& error);

  /// The choice PANDELBY_RENDERER asks for ("software", "gpu"; anything else is automatic).
  static RendererChoice ParseRendererChoice(const char* value);
  /// True when an SDL renderer (by name) runs on a GL that rasterises on the CPU (GL_RENDERER text).
  static bool IsSoftwareGl(std::string_view rendererName, std::string_view glRenderer);
};

}  // namespace engine::detail
