#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/detail/Backend.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderPipeline.h"

using namespace engine;
using detail::Backend;
using detail::RendererChoice;

TEST(WindowRenderer, SoftwareGlIsToldApartFromARealGpu) {
  struct Case {
    const char* renderer;
    const char* gl;
    bool software;
  };
  const Case cases[] = {
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"opengles2", "softpipe", true},
      {"opengl", "Mesa DRI swrast", true},
      {"opengl", "Software Rasterizer", true},
      {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"opengles2", "Mali-G52", false},
      {"opengl", "", false},                 // no context to ask: keep what SDL gave
      {"software", "llvmpipe", false},       // already the software renderer
      {"vulkan", "llvmpipe", false},         // only GL renderers are judged by their GL
  };
  for (const Case& c : cases)
    EXPECT_EQ(Backend::IsSoftwareGl(c.renderer, c.gl), c.software) << c.renderer << " / " << c.gl;

  EXPECT_EQ(Backend::ParseRendererChoice("software"), RendererChoice::Software);
  EXPECT_EQ(Backend::ParseRendererChoice("gpu"), RendererChoice::Gpu);
  for (const char* other : {"", "GPU", "soft", static_cast<const char*>(nullptr)})
    EXPECT_EQ(Backend::ParseRendererChoice(other), RendererChoice::Automatic) << (other ? other : "null");
}

namespace {

// These tests need SDL's dummy video driver (no GL at all), whatever the environment offers.
struct DummyVideo {
  std::string previous;
  bool had = false;
  DummyVideo() {
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) {
      had = true;
      previous = v;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  ~DummyVideo() {
    if (had) {
      setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }
};

// Captured lines that start with prefix.
int LinesStartingWith(std::string_view prefix) {
  int n = 0;
  for (const Log::Line& l : Log::Captured()) n += l.text.rfind(prefix, 0) == 0;
  return n;
}

// A real window on SDL's dummy video driver, which has no GL: the software renderer on the window
// surface, as on a machine whose only GL is drawn by the CPU.
class WindowApp : public ::testing::Test {
protected:
  void SetUp() override {
    _dataDir = std::filesystem::temp_directory_path() / ("pandelby-window-" + std::to_string(::getpid()));
    CommandLine cl;
    cl.headless = false;
    cl.width = 240;
    cl.height = 160;
    cl.dataDir = _dataDir.string();
    Log::BeginCapture();
    app = std::make_unique<Application>(cl);
    std::string error;
    ASSERT_TRUE(app->Init(error)) << error;
    window = SDL_RenderGetWindow(app->GetRenderer().GetNative());
    ASSERT_NE(window, nullptr);
    RenderPipeline::Main().clearColor = Color(1, 0, 1, 1);
  }
  void TearDown() override {
    RenderPipeline::Main().clearColor = Color::Black();
    app.reset();
    Log::EndCapture();
    unsetenv("PANDELBY_RENDERER");
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
  }
  // The pixel shown at (x, y) from the top-left: what the window surface holds.
  uint32_t Shown(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
  }

  DummyVideo video;
  std::unique_ptr<Application> app;
  SDL_Window* window = nullptr;

private:
  std::filesystem::path _dataDir;
};

}  // namespace

TEST_F(WindowApp, DrawsStraightIntoTheWindowSurfaceAndFollowsAResize) {
  EXPECT_EQ(LinesStartingWith("Window renderer: software, on the window surface (no accelerated renderer"), 1);
  ASSERT_TRUE(app->GetRenderer().UsesSoftwarePath());
  app->Frame();
  EXPECT_EQ(Shown(5, 5), 0xFF00FFu);
  EXPECT_EQ(Shown(239, 159), 0xFF00FFu);

  // The window surface is replaced on a resize; the direct path must draw into the new one.
  for (auto [w, h] : {std::pair{320, 200}, std::pair{200, 120}}) {
    SDL_SetWindowSize(window, w, h);
    RenderPipeline::Main().clearColor = w == 320 ? Color(0, 1, 0, 1) : Color(0, 0, 1, 1);
    app->Frame();
    EXPECT_EQ(app->GetWidth(), w);
    EXPECT_EQ(app->GetHeight(), h);
    EXPECT_TRUE(app->GetRenderer().UsesSoftwarePath()) << w << "x" << h;
    const uint32_t want = w == 320 ? 0x00FF00u : 0x0000FFu;
    EXPECT_EQ(Shown(w - 1, h - 1), want) << w << "x" << h;
    EXPECT_EQ(app->CaptureFrame().GetWidth(), w);
  }
}

TEST(WindowRendererChoice, TheEnvironmentNamesWhyTheWindowRendererWasChosen) {
  DummyVideo video;
  struct Case {
    const char* env;
    const char* logged;
  };
  // The dummy driver has no accelerated renderer, so even "gpu" ends on the software one.
  const Case cases[] = {
      {"software", "Window renderer: software, on the window surface (PANDELBY_RENDERER=software)"},
      {"gpu", "Window renderer: software, on the window surface (no accelerated renderer"},
      {"sofware", "PANDELBY_RENDERER='sofware' is neither 'software' nor 'gpu'"},
  };
  for (const Case& c : cases) {
    setenv("PANDELBY_RENDERER", c.env, 1);
    CommandLine cl;
    cl.headless = false;
    cl.width = 64;
    cl.height = 48;
    cl.dataDir = (std::filesystem::temp_directory_path() / ("pandelby-choice-" + std::to_string(::getpid()))).string();
    Log::BeginCapture();
    {
      Application app(cl);
      std::string error;
      ASSERT_TRUE(app.Init(error)) << error;
      EXPECT_TRUE(app.GetRenderer().UsesSoftwarePath()) << c.env;
      EXPECT_EQ(LinesStartingWith(c.logged), 1) << c.env;
      EXPECT_EQ(LinesStartingWith("Window renderer:"), 1) << c.env;
    }
    Log::EndCapture();
    std::filesystem::remove_all(cl.dataDir);
  }
  unsetenv("PANDELBY_RENDERER");
}
