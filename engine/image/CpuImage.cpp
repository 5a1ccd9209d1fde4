/*
 * Turns PNG and JPEG bytes into RGBA pixel buffers, edits them on the CPU and writes them back as
 * PNG. Loading narrows step by step: LoadFile checks the file size and picks a decoder by
 * signature, the decoder checks the signature again, and DecodeWithStb checks the header's
 * dimensions before any pixel is decoded. Decoded bytes enter an image through FromPixels, which
 * enforces that the buffer holds exactly width * height * 4 bytes. The pixel loops rely on that
 * rule, so Resize and Crop build a new buffer first and replace size and pixels together at the
 * end.
 */
#include "engine/image/CpuImage.h"

#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t JPEG_SIGNATURE[3] = {0xFF, 0xD8, 0xFF};
// Files bigger than this are not images we would ever want in memory at once.
constexpr std::uintmax_t MAX_FILE_BYTES = 256u << 20;

// The length test comes first because std::equal reads as many bytes as the prefix has; input
// shorter than the signature just does not match.
bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Two sides at the maximum of 32768 make 2^32 bytes of RGBA, more than an int holds, which is why
// the size calculations widen to size_t before multiplying.
bool ValidSide(int side) { return side >= 1 && side <= CpuImage::MAX_SIDE; }

const char* StbReason() {
  // stb names an unknown chunk by its type bytes, so data cut short gives an empty reason.
  const char* reason = stbi_failure_reason();
  return reason && *reason ? reason : "damaged or truncated data";
}

// stb_image does the parsing; this makes sure it never sees more than the cap allows.
std::optional<CpuImage> DecodeWithStb(std::span<const uint8_t> bytes, int64_t maxPixels, const char* format) {
  // stb takes the length as an int, so a larger size has to be refused before the cast below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    Log::Warning(fmt::format("{} data of {} bytes is too large to decode", format, bytes.size()));
    return std::nullopt;
  }
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads only the header, so the dimensions are known before memory for the pixels is allocated.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    Log::Warning(fmt::format("Cannot read the {} header: {}", format, StbReason()));
    return std::nullopt;
  }
  // The product is taken in 64 bits because 65536 x 65536 would overflow an int. The sides are
  // tested separately: 100000 x 10 is only a million pixels, but FromPixels would reject it after
  // the whole decode.
  if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > maxPixels ||
      width > CpuImage::MAX_SIDE || height > CpuImage::MAX_SIDE) {
    Log::Warning(fmt::format("{} image of {}x{} pixels is over the limit of {} pixels; not decoded", format,
                             width, height, maxPixels));
    return std::nullopt;
  }

  int decodedWidth = 0, decodedHeight = 0;
  // The final 4 makes stb expand grey, palette and RGB sources to RGBA; channels receives the
  // file's own channel count and is not used afterwards.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &decodedWidth, &decodedHeight, &channels, 4);
  if (!pixels) {
    Log::Warning(fmt::format("Cannot decode the {} image: {}", format, StbReason()));
    return std::nullopt;
  }
  std::optional<CpuImage> image;
  // The cap was checked against the header's size, so a result of another size is refused. Both
  // branches go on to stbi_image_free, and FromPixels gets its own copy of the bytes, so the image
  // does not depend on stb's buffer.
  if (decodedWidth == width && decodedHeight == height) {
    const uint8_t* begin = pixels;
    image = CpuImage::FromPixels(
        width, height, std::vector<uint8_t>(begin, begin + static_cast<size_t>(width) * height * 4));
  } else {
    Log::Warning(fmt::format("{} image decoded as {}x{} but its header says {}x{}", format, decodedWidth,
                             decodedHeight, width, height));
  }
  stbi_image_free(pixels);
  return image;
}

// Output callback for stb's PNG writer; context is the vector whose address EncodePng passes.
// Appending keeps the result right however many pieces the data arrives in.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* begin = static_cast<const uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

}  // namespace

CpuImage::CpuImage(int width, int height, Color32 fill) {
  // Returning here leaves the members at their defaults, so the object is a valid 0 x 0 image.
  if (!ValidSide(width) || !ValidSide(height)) {
    Log::Warning(fmt::format("Image size {}x{} is not allowed; made an empty image", width, height));
    return;
  }
  _width = width;
  _height = height;
  // The buffer must have its final size before Fill, which only overwrites bytes that exist.
  _pixels.resize(static_cast<size_t>(width) * height * 4);
  Fill(fill);
}

// A 2x3 image needs exactly 24 bytes. The sides are tested first, so the size product is never
// formed from a negative number. The vector is taken by value and moved in, so a caller that moves
// its buffer pays for no copy.
std::optional<CpuImage> CpuImage::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (!ValidSide(width) || !ValidSide(height) || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Warning(fmt::format("{} bytes do not make a {}x{} RGBA image", rgba.size(), width, height));
    return std::nullopt;
  }
  CpuImage image;
  image._width = width;
  image._height = height;
  image._pixels = std::move(rgba);
  return image;
}

Color32 CpuImage::GetPixel(int x, int y) const {
  // An empty image also ends here, since x >= 0 is already outside a width of 0.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  // In an image 10 wide, pixel (3, 2) is number 23 and starts at byte 92.
  const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void CpuImage::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

void CpuImage::Fill(Color32 color) {
  for (size_t i = 0; i < _pixels.size(); i += 4) {
    _pixels[i] = color.r;
    _pixels[i + 1] = color.g;
    _pixels[i + 2] = color.b;
    _pixels[i + 3] = color.a;
  }
}

std::vector<uint8_t> CpuImage::EncodePng(bool withAlpha) const {
  std::vector<uint8_t> png;
  // stb needs real pixels, so an empty image is refused up front; callers see an empty vector, the
  // same result as a failed encode.
  if (IsEmpty()) {
    Log::Error("Cannot encode an empty image as PNG");
    return png;
  }
  int ok = 0;
  if (withAlpha) {
    ok = stbi_write_png_to_func(AppendBytes, &png, _width, _height, 4, _pixels.data(), _width * 4);
  } else {
    std::vector<uint8_t> rgb(static_cast<size_t>(_width) * _height * 3);
    // Copies three of every four bytes, so pixel 5 moves from byte 20 to byte 15. The colour is
    // kept as stored, even where alpha was 0.
    for (size_t i = 0, j = 0; i < _pixels.size(); i += 4, j += 3) {
      std::memcpy(&rgb[j], &_pixels[i], 3);
    }
    ok = stbi_write_png_to_func(AppendBytes, &png, _width, _height, 3, rgb.data(), _width * 3);
  }
  if (!ok) {
    Log::Error(fmt::format("Cannot encode a {}x{} image as PNG", _width, _height));
    // Drops any partial output, because SavePng takes a non-empty vector to mean success.
    png.clear();
  }
  return png;
}

bool CpuImage::SavePng(const std::string& path, bool withAlpha) const {
  std::vector<uint8_t> png = EncodePng(withAlpha);
  if (png.empty()) return false;
  std::string error;
  // A saved drawing must never be left half-written.
  if (!detail::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), 0644, error)) {
    Log::Error(fmt::format("Cannot save image: {}", error));
    return false;
  }
  return true;
}

std::optional<CpuImage> CpuImage::DecodePng(std::span<const uint8_t> bytes, int64_t maxPixels) {
  // stb detects the format itself and would accept others, so this test is what limits the
  // function to PNG.
  if (!StartsWith(bytes, PNG_SIGNATURE)) {
    Log::Warning(fmt::format("Not PNG data ({} bytes without the PNG signature)", bytes.size()));
    return std::nullopt;
  }
  return DecodeWithStb(bytes, maxPixels, "PNG");
}

std::optional<CpuImage> CpuImage::DecodeJpeg(std::span<const uint8_t> bytes, int64_t maxPixels) {
  if (!StartsWith(bytes, JPEG_SIGNATURE)) {
    Log::Warning(fmt::format("Not JPEG data ({} bytes without the JPEG signature)", bytes.size()));
    return std::nullopt;
  }
  return DecodeWithStb(bytes, maxPixels, "JPEG");
}

std::optional<CpuImage> CpuImage::LoadFile(const std::string& path, int64_t maxPixels) {
  std::error_code ec;
  // The error_code overload reports a missing or unreadable path through ec instead of throwing.
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    Log::Warning(fmt::format("Cannot read image {}: {}", path, ec.message()));
    return std::nullopt;
  }
  if (size > MAX_FILE_BYTES) {
    Log::Warning(fmt::format("Image {} is {} bytes, too large to load", path, size));
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches a file that could not be opened or that shrank after its size was taken. An empty file
  // passes with zero bytes and is turned away below, as it matches neither signature.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    Log::Warning(fmt::format("Cannot read image {}", path));
    return std::nullopt;
  }
  if (StartsWith(bytes, PNG_SIGNATURE)) return DecodePng(bytes, maxPixels);
  if (StartsWith(bytes, JPEG_SIGNATURE)) return DecodeJpeg(bytes, maxPixels);
  Log::Warning(fmt::format("Image {} is neither PNG nor JPEG", path));
  return std::nullopt;
}

bool CpuImage::Resize(int width, int height) {
  if (IsEmpty() || !ValidSide(width) || !ValidSide(height)) {
    Log::Warning(fmt::format("Cannot resize a {}x{} image to {}x{}", _width, _height, width, height));
    return false;
  }
  if (width == _width && height == _height) return true;

  // Sample at pixel centres so edges stay put and a 2x reduction averages pixel pairs exactly.
  struct Tap {
    // For one output row or column: the two source indices to blend, and the share f that goes to
    // i1.
    int i0, i1;
    double f;
  };
  auto taps = [](int from, int to) {
    std::vector<Tap> out(static_cast<size_t>(to));
    for (int d = 0; d < to; ++d) {
      // Going from 4 to 2, output 0 maps to 0.5 and blends pixels 0 and 1 equally; output 1 maps
      // to 2.5 and blends 2 and 3. Going from 2 to 4, output 0 maps to -0.25, which the clamp
      // moves to 0, so the edge pixel is repeated instead of read out of range.
      double s = (d + 0.5) * from / to - 0.5;
      s = std::clamp(s, 0.0, static_cast<double>(from - 1));
      int i0 = static_cast<int>(std::floor(s));
      out[d] = {i0, std::min(i0 + 1, from - 1), s - i0};
    }
    return out;
  };
  const std::vector<Tap> xs = taps(_width, width), ys = taps(_height, height);

  // A separate buffer is needed because several outputs can read the same source pixel. It starts
  // zeroed, which gives fully transparent results their colour.
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
  auto at = [&](int x, int y) { return &_pixels[(static_cast<size_t>(y) * _width + x) * 4]; };
  auto toByte = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (int y = 0; y < height; ++y) {
    const Tap& ty = ys[y];
    for (int x = 0; x < width; ++x) {
      const Tap& tx = xs[x];
      const uint8_t* p[4] = {at(tx.i0, ty.i0), at(tx.i1, ty.i0), at(tx.i0, ty.i1), at(tx.i1, ty.i1)};
      const double w[4] = {(1 - tx.f) * (1 - ty.f), tx.f * (1 - ty.f), (1 - tx.f) * ty.f, tx.f * ty.f};
      double r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        // Weighting colour by alpha: opaque red blended half and half with transparent green gives
        // a = 127.5 and r / a = 255, g / a = 0, so the result is pure red with alpha 128.
        const double wa = w[k] * p[k][3];
        r += wa * p[k][0];
        g += wa * p[k][1];
        b += wa * p[k][2];
        a += wa;
      }
      uint8_t* o = &out[(static_cast<size_t>(y) * width + x) * 4];
      // With no alpha there is nothing to divide by; the pixel stays transparent black.
      if (a > 0) {
        o[0] = toByte(r / a);
        o[1] = toByte(g / a);
        o[2] = toByte(b / a);
      }
      o[3] = toByte(a);
    }
  }
  // Set only after the loops, since the at lambda computes its offsets from the old _width.
  _width = width;
  _height = height;
  _pixels = std::move(out);
  return true;
}

bool CpuImage::Crop(int x, int y, int width, int height) {
  // Clips in 64 bits so that x + width cannot overflow. Crop(-2, 0, 5, 4) on a 10x10 image gives
  // x0 = 0 and x1 = 3, so the result is 3 wide, not 5.
  const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(x) + width, _width);
  const int64_t y1 = std::min<int64_t>(static_cast<int64_t>(y) + height, _height);
  // Also catches a zero or negative width or height, and an empty image.
  if (x1 <= x0 || y1 <= y0) {
    Log::Warning(
        fmt::format("Crop {},{} {}x{} lies outside the {}x{} image", x, y, width, height, _width, _height));
    return false;
  }
  const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row) {
    std::memcpy(&out[static_cast<size_t>(row) * w * 4], &_pixels[((y0 + row) * _width + x0) * 4],
                static_cast<size_t>(w) * 4);
  }
  _width = w;
  _height = h;
  _pixels = std::move(out);
  return true;
}

void CpuImage::FlipVertical() {
  const size_t rowBytes = static_cast<size_t>(_width) * 4;
  // With 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays. An empty image starts with bottom
  // at -1 and does nothing.
  for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(_pixels.begin() + top * rowBytes, _pixels.begin() + (top + 1) * rowBytes,
                     _pixels.begin() + bottom * rowBytes);
  }
}

}  // namespace engine
