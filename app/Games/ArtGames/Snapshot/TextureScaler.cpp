/*
 * Resamples an RGBA image into a new buffer and swaps it in only when the whole result is ready.
 * Both filters work out their source columns first, then let RunShares split the output rows among
 * threads. The threads share the source and the column tables read-only and write separate rows,
 * so the pixel work needs no lock. The mutex guards only the count of finished shares.
 */
#include "Games/ArtGames/Snapshot/TextureScaler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/image/CpuImage.h"

namespace Merrowind::ArtGames {
namespace {

// One source coordinate per output column or row: the two neighbours and the weight of the
// second in 1/256ths (whole numbers keep the result exact and cheap).
struct Tap {
  int i0;
  int i1;
  int w;
};

std::vector<Tap> BilinearTaps(int src, int dst) {
  std::vector<Tap> taps(static_cast<size_t>(dst));
  const float ratio = static_cast<float>(src) / static_cast<float>(dst);
  for (int d = 0; d < dst; ++d) {
    // Lines up pixel centres. Going from 4 to 2 pixels, output 0 lands at 0.5 * 2 - 0.5 = 0.5,
    // halfway between sources 0 and 1. Going from 2 to 4 it lands at -0.25, which the clamp moves
    // to 0.
    const float s =
        std::clamp((static_cast<float>(d) + 0.5f) * ratio - 0.5f, 0.0f, static_cast<float>(src - 1));
    const int i0 = static_cast<int>(s);
    // Rounding can give the full 256. The first neighbour then counts for nothing, and the blend
    // still adds up.
    const int w = static_cast<int>(std::lround((s - static_cast<float>(i0)) * 256.0f));
    // At the last source pixel both neighbours are the same one, so no read goes past the edge.
    taps[static_cast<size_t>(d)] = {i0, std::min(i0 + 1, src - 1), w};
  }
  return taps;
}

// Runs rows(first, last) over [0, height) in shares: workers take all shares but the last, which the
// calling thread runs; the caller then polls the finished-share count every millisecond.
void RunShares(int width, int height, int threads, const std::function<void(int, int)>& rows) {
  const int shares = TextureScaler::ShareCount(height, threads, static_cast<long long>(width) * height);
  // Neighbouring shares use the same bound, so no row is skipped or done twice: 10 rows in 3
  // shares split at 0, 3, 6 and 10. The product is 64-bit so that it can't overflow.
  auto bounds = [&](int i) { return static_cast<int>(static_cast<int64_t>(height) * i / shares); };
  std::mutex mutex;
  int finished = 0;
  std::vector<std::thread> workers;
  workers.reserve(static_cast<size_t>(shares - 1));
  for (int i = 0; i < shares - 1; ++i) {
    // The index is captured by value because the loop changes it while the workers run.
    workers.emplace_back([&, i] {
      rows(bounds(i), bounds(i + 1));
      std::lock_guard<std::mutex> lock(mutex);
      ++finished;
    });
  }
  rows(bounds(shares - 1), height);
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (finished == shares - 1) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Still needed after the count is complete, since destroying a thread that has not been joined
  // ends the program.
  for (std::thread& t : workers) t.join();
}

// Runs before any table is built, so a zero size never becomes a divisor. Sides above MAX_SIDE are
// refused as well.
bool Valid(const engine::CpuImage& image, int w, int h) {
  return !image.IsEmpty() && w >= 1 && h >= 1 && w <= engine::CpuImage::MAX_SIDE &&
         h <= engine::CpuImage::MAX_SIDE;
}

bool Replace(engine::CpuImage& image, int w, int h, std::vector<uint8_t> pixels) {
  auto out = engine::CpuImage::FromPixels(w, h, std::move(pixels));
  // The old image is given up only once the new one exists, so a failure leaves it as it was.
  if (!out) return false;
  image = std::move(*out);
  return true;
}

}  // namespace

int TextureScaler::ShareCount(int rows, int threads, long long outputPixels) {
  int n = threads;
  if (n <= 0) {
    // hardware_concurrency may return 0 when the number of cores is unknown.
    n = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // An output of 1000 x 1000 pixels gets at most 1,000,000 / 200,000 = 5 shares, even on 8
    // cores. With outputPixels at 0 this limit is skipped.
    if (outputPixels > 0)
      n = static_cast<int>(std::min<long long>(n, std::max(1LL, outputPixels / MIN_PIXELS_PER_SHARE)));
  }
  // Never returns 0, which RunShares relies on when it divides by the count.
  return std::clamp(n, 1, std::max(1, rows));
}

bool TextureScaler::Point(engine::CpuImage& image, int newWidth, int newHeight, int threads) {
  if (!Valid(image, newWidth, newHeight)) return false;
  const int sw = image.GetWidth(), sh = image.GetHeight();
  // The source pixel under each output pixel's centre, in exact integer steps.
  std::vector<int> columns(static_cast<size_t>(newWidth));
  // For 4 source columns and 2 output columns this picks 4 / 4 = 1 and 12 / 4 = 3. The result
  // stays below sw even for the last column.
  for (int x = 0; x < newWidth; ++x)
    columns[static_cast<size_t>(x)] = static_cast<int>((2LL * x + 1) * sw / (2LL * newWidth));
  const uint8_t* src = image.GetPixels().data();
  std::vector<uint8_t> out(static_cast<size_t>(newWidth) * newHeight * 4);
  uint8_t* dst = out.data();
  RunShares(newWidth, newHeight, threads, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const int sy = static_cast<int>((2LL * y + 1) * sh / (2LL * newHeight));
      const uint8_t* row = src + static_cast<size_t>(sy) * sw * 4;
      uint8_t* o = dst + static_cast<size_t>(y) * newWidth * 4;
      for (int x = 0; x < newWidth; ++x) std::memcpy(o + x * 4, row + columns[static_cast<size_t>(x)] * 4, 4);
    }
  });
  return Replace(image, newWidth, newHeight, std::move(out));
}

bool TextureScaler::Bilinear(engine::CpuImage& image, int newWidth, int newHeight, int threads) {
  if (!Valid(image, newWidth, newHeight)) return false;
  const int sw = image.GetWidth(), sh = image.GetHeight();
  const std::vector<Tap> cols = BilinearTaps(sw, newWidth);
  const std::vector<Tap> rowTaps = BilinearTaps(sh, newHeight);
  const uint8_t* src = image.GetPixels().data();
  std::vector<uint8_t> out(static_cast<size_t>(newWidth) * newHeight * 4);
  uint8_t* dst = out.data();
  const size_t stride = static_cast<size_t>(sw) * 4;
  RunShares(newWidth, newHeight, threads, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const Tap& ty = rowTaps[static_cast<size_t>(y)];
      const uint8_t* top = src + static_cast<size_t>(ty.i0) * stride;
      const uint8_t* bottom = src + static_cast<size_t>(ty.i1) * stride;
      uint8_t* o = dst + static_cast<size_t>(y) * newWidth * 4;
      for (int x = 0; x < newWidth; ++x) {
        const Tap& tx = cols[static_cast<size_t>(x)];
        const uint8_t* a = top + tx.i0 * 4;
        const uint8_t* b = top + tx.i1 * 4;
        const uint8_t* c = bottom + tx.i0 * 4;
        const uint8_t* d = bottom + tx.i1 * 4;
        const int wx = tx.w, wy = ty.w;
        for (int k = 0; k < 4; ++k) {
          // The two weights add up to 256, so upper and lower are 256 times the blended value.
          const int upper = a[k] * (256 - wx) + b[k] * wx;
          const int lower = c[k] * (256 - wx) + d[k] * wx;
          // The second blend brings the scale to 65536, which the shift removes, and 32768 rounds
          // to nearest. The largest sum, 255 * 65536 + 32768, fits an int and still gives 255.
          o[x * 4 + k] = static_cast<uint8_t>((upper * (256 - wy) + lower * wy + 32768) >> 16);
        }
      }
    }
  });
  return Replace(image, newWidth, newHeight, std::move(out));
}

}  // namespace Merrowind::ArtGames
