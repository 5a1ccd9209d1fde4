// TextureScaler's bilinear resize of a 1300x900 capture to its 35 % thumbnail (455x315) with one
// thread, two and every core, beside stb_image_resize on one thread over the same image, and a
// check that every thread count gives the same bytes. Plain table, milliseconds (median, p99).
//   texture_scaler [--runs N]
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/TextureScaler.h"
#include "engine/core/Random.h"
#include "engine/image/CpuImage.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

using Merrowind::ArtGames::Screenshoot;
using Merrowind::ArtGames::TextureScaler;
using Clock = std::chrono::steady_clock;

namespace {

// A drawing-like capture: a white page with soft coloured bands and some noise.
engine::CpuImage Capture(int w, int h) {
  engine::CpuImage image(w, h, {255, 255, 255, 255});
  engine::Random::Seed(11);
  uint8_t* p = image.GetPixelData();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* px = p + (static_cast<size_t>(y) * w + x) * 4;
      if ((x / 37 + y / 23) % 3 == 0) {
        px[0] = static_cast<uint8_t>(200 + engine::Random::Range(0, 55));
        px[1] = static_cast<uint8_t>((x * 7) & 255);
        px[2] = static_cast<uint8_t>((y * 5) & 255);
      }
    }
  }
  return image;
}

template <class Setup, class F>
bench::Stats Time(int runs, Setup&& setup, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    setup();
    auto start = Clock::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return bench::Summarise(ms);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 200;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));

  const engine::CpuImage source = Capture(1300, 900);
  // 35 %, sized in single precision as captures are.
  const Screenshoot::PixelSize mini{static_cast<int>(1300.0f * Screenshoot::MINI_SMALL_SCALE),
                                    static_cast<int>(900.0f * Screenshoot::MINI_SMALL_SCALE)};
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  std::printf("Bilinear %dx%d -> %dx%d (%d runs, %d cores)\n", source.GetWidth(), source.GetHeight(),
              mini.width, mini.height, runs, cores);
  std::printf("%-34s %10s %10s\n", "", "median ms", "p99 ms");

  std::vector<uint8_t> reference;
  bool identical = true;
  for (int threads : {1, 2, cores}) {
    engine::CpuImage out;
    const bench::Stats s = Time(
        runs, [&] { out = source; }, [&] { TextureScaler::Bilinear(out, mini.width, mini.height, threads); });
    if (reference.empty()) reference = out.GetPixels();
    identical = identical && out.GetPixels() == reference;
    std::printf("%-34s %10.3f %10.3f\n", fmt::format("TextureScaler, {} thread(s)", threads).c_str(),
                s.median, s.p99);
  }
  std::vector<uint8_t> stbOut(static_cast<size_t>(mini.width) * mini.height * 4);
  const bench::Stats stb = Time(
      runs, [] {},
      [&] {
        stbir_resize_uint8(source.GetPixels().data(), source.GetWidth(), source.GetHeight(), 0, stbOut.data(),
                           mini.width, mini.height, 0, 4);
      });
  std::printf("%-34s %10.3f %10.3f\n", "stb_image_resize, 1 thread", stb.median, stb.p99);

  std::printf("Every thread count gives the same bytes: %s\n", identical ? "yes" : "NO");
  return identical ? 0 : 1;
}
