/*
 * Puts SDL's window or an off-screen image behind one Backend interface that gives a renderer, a
 * frame size, events and, where there is one, a surface with the pixels. The factories build an
 * object and run its Init, and hand it out only if that succeeds. A window tries an accelerated
 * renderer first and falls back to SDL's software renderer when that fails, when the caller asks
 * for software, or when OpenGL itself turns out to run on the CPU. The headless kind draws in
 * software into a surface it owns and has no events.
 */
#include "engine/app/detail/Backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER, without pulling in GL headers

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                        [&](char a, char b) { return lower(a) == lower(b); });
  return it != text.end();
}

// What the current GL context says it runs on; empty without one.
std::string CurrentGlRenderer() {
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  // The function is looked up through SDL at run time, so this code needs no link to a GL library.
  // It answers only for the current context, hence the test above.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(GL_RENDERER_NAME) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

class WindowBackend : public Backend {
public:
  ~WindowBackend() override {
    // The renderer goes before the window it draws into. Both tests matter because Init can fail
    // with either one still null.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
  }
  bool Init(const std::string& title, int width, int height, RendererChoice choice, std::string& error) {
    // The hints come before the window and renderer are made, since SDL consults the scale quality
    // when it creates textures and the others when it sets up the window and input.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A window drawn by the CPU shows its surface as it is, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches, not also as a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);  // one pixel per window point, so mouse and frame agree
    if (!_window) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    std::string why = ChooseAccelerated(choice);
    // A null _renderer is how ChooseAccelerated asks for software, whatever its reason. This also
    // covers a choice of Gpu when no accelerated renderer could be made.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
      error = std::string("cannot create a renderer: ") + SDL_GetError();
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    // Taken from the renderer's own flags and not from the path that led here, as GetSurface
    // relies on it to know whether the window surface holds the frame.
    _onSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const std::string name = _onSurface ? "software, on the window surface" : (info.name ? info.name : "?");
    Log::Info(fmt::format("Window renderer: {} ({})", name, why));
    // SDL's default for fills and lines is no blending, which would make translucent shapes
    // overwrite what lies under them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
  }
  SDL_Renderer* GetRenderer() const override { return _renderer; }
  void Present() override { SDL_RenderPresent(_renderer); }
  bool PumpEvents(const std::function<void(const SDL_Event&)>& fn) override {
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e)) {
      // A quit request only changes the result: the event still reaches fn, and the rest of the
      // queue is delivered before false is returned.
      if (e.type == SDL_QUIT) running = false;
      fn(e);
    }
    return running;
  }
  void GetSize(int& width, int& height) const override { SDL_GetRendererOutputSize(_renderer, &width, &height); }
  void ToggleFullscreen() override {
    bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  bool IsHeadless() const override { return false; }
  // The surface is fetched again on each call because SDL invalidates the old one when the window
  // is resized. An accelerated renderer has no such surface, so callers must expect nullptr.
  SDL_Surface* GetSurface() const override { return _onSurface ? SDL_GetWindowSurface(_window) : nullptr; }

private:
  // Makes the accelerated renderer unless told otherwise or it turns out to be GL drawn by the
  // CPU (llvmpipe uses every core for what the software renderer does on one); says why.
  std::string ChooseAccelerated(RendererChoice choice) {
    if (choice == RendererChoice::Software) return "PANDELBY_RENDERER=software";
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) return std::string("no accelerated renderer: ") + SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    const std::string name = info.name ? info.name : "";
    // Has to be read while the new renderer's context is current, before the renderer may be
    // destroyed below. It is empty when the renderer does not use GL.
    const std::string gl = CurrentGlRenderer();
    // An explicit Gpu choice keeps the renderer even if its GL runs on the CPU.
    if (choice == RendererChoice::Gpu) return "PANDELBY_RENDERER=gpu";
    if (!IsSoftwareGl(name, gl)) return gl.empty() ? "accelerated" : "GL on \"" + gl + "\"";
    // A window can have only one renderer, so this one must go before Init can create the software
    // one; the null pointer then tells Init to do so.
    SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    return fmt::format("{} is \"{}\", drawn by the CPU", name, gl);
  }

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _onSurface = false;  // SDL's software renderer drawing into the window surface
};

class HeadlessBackend : public Backend {
public:
  ~HeadlessBackend() override {
    // The renderer draws into _surface but does not own it, so it is destroyed first and the
    // surface is freed separately.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
  }
  bool Init(int width, int height, std::string& error) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
      error = std::string("cannot create the frame image: ") + SDL_GetError();
      return false;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
      error = std::string("cannot create the software renderer: ") + SDL_GetError();
      return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
  }
  SDL_Renderer* GetRenderer() const override { return _renderer; }
  void Present() override { SDL_RenderPresent(_renderer); }
  // There is no window to send events, so the callback is not called and the result never asks the
  // loop to stop.
  bool PumpEvents(const std::function<void(const SDL_Event&)>&) override { return true; }
  void GetSize(int& width, int& height) const override {
    width = _surface->w;
    height = _surface->h;
  }
  bool IsHeadless() const override { return true; }
  SDL_Surface* GetSurface() const override { return _surface; }

private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

}  // namespace

std::unique_ptr<Backend> Backend::CreateWindow(const std::string& title, int width, int height,
                                               RendererChoice choice, std::string& error) {
  auto b = std::make_unique<WindowBackend>();
  // When Init fails, b is destroyed on return and its destructor releases whatever had been
  // created; error already holds the reason.
  if (!b->Init(title, width, height, choice, error)) return nullptr;
  return b;
}

std::unique_ptr<Backend> Backend::CreateHeadless(int width, int height, std::string& error) {
  auto b = std::make_unique<HeadlessBackend>();
  if (!b->Init(width, height, error)) return nullptr;
  return b;
}

RendererChoice Backend::ParseRendererChoice(const char* value) {
  // A null value, which getenv returns for an unset variable, becomes empty text and so Automatic;
  // building a string_view from null would be undefined. The match is exact, so "GPU" in capitals
  // is Automatic too.
  const std::string_view v = value ? value : "";
  if (v == "software") return RendererChoice::Software;
  if (v == "gpu") return RendererChoice::Gpu;
  return RendererChoice::Automatic;
}

bool Backend::IsSoftwareGl(std::string_view rendererName, std::string_view glRenderer) {
  // The CPU names mean something only for SDL's two GL renderers; for another one the answer is
  // false whatever glRenderer says.
  if (rendererName != "opengl" && rendererName != "opengles2") return false;
  static constexpr std::array<std::string_view, 4> CPU_GLS = {"llvmpipe", "softpipe", "swrast", "Software"};
  // A match anywhere in the text is enough, so a version after "llvmpipe" does no harm. Empty text
  // matches none, so a GL that does not name itself counts as hardware.
  return std::any_of(CPU_GLS.begin(), CPU_GLS.end(),
                     [&](std::string_view w) { return ContainsIgnoringCase(glRenderer, w); });
}

}  // namespace engine::detail
