// Test helpers shared by the render, ui and input tests: a headless software frame, solid and
// patterned textures, and a temporary asset root holding a copy of the Andika font.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::test {

inline constexpr const char* ANDIKA = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

/// An SDL software renderer over an ARGB8888 surface; the fast path is on unless asked otherwise.
struct SoftwareFrame {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;

  explicit SoftwareFrame(int w = 200, int h = 100, bool fastPath = true) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(sdl);
    if (fastPath) renderer->SetSoftwareSurface(surface);
    Display::SetSize(w, h);
  }
  ~SoftwareFrame() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  /// The pixel at (x, y) counted from the bottom-left, as drawn so far.
  Color32 At(int x, int y) {
    PixelBuffer p = renderer->ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1));
    return p.At(0, 0);
  }
};

/// A texture of one colour.
inline std::shared_ptr<Texture> SolidTexture(int w, int h, Color32 c) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
    px[i + 3] = c.a;
  }
  return Texture::FromPixels(w, h, px.data(), "solid");
}

/// True when two colours differ by at most tolerance in every channel.
inline bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

/// A fresh asset root under the temp folder with Fonts/Andika-Regular.ttf; removed on destruction.
struct TempAssets {
  std::filesystem::path root;
  std::string previous;
  TempAssets() {
    root = std::filesystem::temp_directory_path() / ("pandelby-assets-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(root / "Fonts");
    std::filesystem::copy_file(ANDIKA, root / "Fonts" / "Andika-Regular.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    previous = Assets::GetRoot();
    Assets::SetRoot(root.string());
  }
  ~TempAssets() {
    Assets::SetRoot(previous);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  /// Writes a PNG of w x h pixels of colour c at <root>/<path>.png.
  void WritePng(const std::string& path, int w, int h, Color32 c) const {
    std::filesystem::path file = root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  /// Writes a text file at <root>/<path>.
  void WriteText(const std::string& path, const std::string& text) const {
    std::ofstream(root / path) << text;
  }
};

}  // namespace engine::test
