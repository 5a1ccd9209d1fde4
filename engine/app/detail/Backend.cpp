#include "engine/app/detail/Backend.h"

namespace engine::detail {
namespace {

class WindowBackend : public Backend {
public:
  ~WindowBackend() override {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
  }
  bool Init(const std::string& title, int width, int height, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches, not also as a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);  // one pixel per window point, so mouse and frame agree
    if (!_window) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
      error = std::string("cannot create a renderer: ") + SDL_GetError();
      return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
  }
  SDL_Renderer* GetRenderer() const override { return _renderer; }
  void Present() override { SDL_RenderPresent(_renderer); }
  bool PumpEvents(const std::function<void(const SDL_Event&)>& fn) override {
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e)) {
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

private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

class HeadlessBackend : public Backend {
public:
  ~HeadlessBackend() override {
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

std::unique_ptr<Backend> Backend::CreateWindow(const std::string& title, int width, int height, std::string& error) {
  auto b = std::make_unique<WindowBackend>();
  if (!b->Init(title, width, height, error)) return nullptr;
  return b;
}

std::unique_ptr<Backend> Backend::CreateHeadless(int width, int height, std::string& error) {
  auto b = std::make_unique<HeadlessBackend>();
  if (!b->Init(width, height, error)) return nullptr;
  return b;
}

}  // namespace engine::detail
