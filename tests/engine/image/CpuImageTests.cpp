/*
 * Checks a CPU-side RGBA image: pixel access, PNG and JPEG coding, resizing, cropping, flipping
 * and files. Most tests build an image whose pixels follow a formula, run one operation and
 * compare with values worked out from the same formula. Refused input is checked through the
 * captured log as well as the return value, so the wording and number of messages are part of what
 * is tested. The JPEG bytes come from stb or are put together by hand.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/image/CpuImage.h"

namespace fs = std::filesystem;
using engine::Color32;
using engine::CpuImage;
using engine::Log;
using engine::LogLevel;

namespace {

// Gives neighbouring pixels different values in every channel, so swapped axes or channels show
// up. For example (1, 2) is {30, 80, 37, 233}. Larger coordinates wrap modulo 256 in the casts,
// which does no harm as the expected values are computed the same way.
Color32 PatternAt(int x, int y) {
  return {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40), static_cast<uint8_t>(7 + (x + y) * 10),
          static_cast<uint8_t>(255 - x * 20 - y)};
}

// Gives the same pixels on every call, so a test can build a second copy to compare with an image
// that should not have changed.
CpuImage Pattern(int width, int height) {
  CpuImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, PatternAt(x, y));
  return image;
}

CpuImage Row(std::initializer_list<Color32> pixels) {
  CpuImage image(static_cast<int>(pixels.size()), 1);
  int x = 0;
  for (Color32 c : pixels) image.SetPixel(x++, 0, c);
  return image;
}

// Opaque, with equal channels, so one number states the expected result of a blend.
Color32 Gray(uint8_t v) { return {v, v, v, 255}; }

// The colour type byte of the IHDR chunk: 6 = RGBA, 2 = RGB.
int PngColorType(const std::vector<uint8_t>& png) { return png.size() > 25 ? png[25] : -1; }

// Encodes through stb, which may hand over its output in several pieces; the callback therefore
// appends to the vector passed as context. The arguments 4 and 95 are the channels per pixel and
// the quality.
std::vector<uint8_t> EncodeJpeg(const CpuImage& image) {
  std::vector<uint8_t> out;
  stbi_write_jpg_to_func(
      [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, image.GetWidth(), image.GetHeight(), 4, image.GetPixels().data(), 95);
  return out;
}

// A JPEG that is only a header: start of image, JFIF segment and a frame header claiming the
// given size; there is no pixel data at all.
std::vector<uint8_t> JpegHeaderClaiming(int width, int height) {
  const std::vector<uint8_t> startOfImage = {0xFF, 0xD8};
  const std::vector<uint8_t> jfif = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0,
                                     1,    1,    0,    0,    1,   0,   1,   0,   0};
  // Baseline frame: 8-bit samples, height and width, three components with their sampling.
  const auto hi = [](int v) { return static_cast<uint8_t>(v >> 8); };
  // Sizes are stored high byte first: 30000 becomes 0x75 and then 0x30.
  const auto lo = [](int v) { return static_cast<uint8_t>(v); };
  const std::vector<uint8_t> frame = {0xFF,       0xC0,       0x00,      0x11,      0x08,
                                      hi(height), lo(height), hi(width), lo(width), 0x03};
  const std::vector<uint8_t> components = {0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
  std::vector<uint8_t> bytes;
  for (const auto* part : {&startOfImage, &jfif, &frame, &components})
    bytes.insert(bytes.end(), part->begin(), part->end());
  return bytes;
}

class CpuImageTest : public ::testing::Test {
 protected:
  // Capturing starts before each test, so expected warnings can be counted. Tests call
  // BeginCapture again wherever they need to count from an empty list.
  void SetUp() override { Log::BeginCapture(); }
  void TearDown() override { Log::EndCapture(); }
  static size_t Count(LogLevel level) {
    size_t n = 0;
    // The comparison adds 1 for a matching line and 0 for any other.
    for (const auto& line : Log::Captured()) n += line.level == level;
    return n;
  }
  // Gives an empty string when nothing was logged, so a missing message fails the comparison
  // instead of reading the back of an empty list.
  static std::string LastLine() { return Log::Captured().empty() ? "" : Log::Captured().back().text; }
};

TEST_F(CpuImageTest, PixelsAreAddressedFromTheTopLeftAndSafeOutside) {
  CpuImage image(3, 2, {1, 2, 3, 4});
  image.SetPixel(2, 1, {9, 8, 7, 6});
  image.SetPixel(3, 0, {255, 255, 255, 255});  // outside: ignored
  image.SetPixel(-1, 0, {255, 255, 255, 255});
  EXPECT_EQ(image.GetPixel(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(image.GetPixel(2, 1), (Color32{9, 8, 7, 6}));
  // Reading outside the image gives transparent black, even though this image was filled with {1,
  // 2, 3, 4}.
  EXPECT_EQ(image.GetPixel(3, 1), (Color32{0, 0, 0, 0}));
  // Row-major RGBA: (2, 1) is the last pixel.
  const auto& bytes = image.GetPixels();
  // 3 x 2 pixels of 4 bytes each.
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{9, 8, 7, 6}));
}

TEST_F(CpuImageTest, BadSizesMakeEmptyImages) {
  EXPECT_TRUE(CpuImage(0, 5).IsEmpty());
  EXPECT_TRUE(CpuImage(-3, 5).IsEmpty());
  EXPECT_TRUE(CpuImage(CpuImage::MAX_SIDE + 1, 1).IsEmpty());
  // A 2 x 2 image needs exactly 2 * 2 * 4 = 16 bytes; one byte fewer is refused.
  EXPECT_FALSE(CpuImage::FromPixels(2, 2, std::vector<uint8_t>(15)).has_value());
  EXPECT_TRUE(CpuImage::FromPixels(2, 2, std::vector<uint8_t>(16)).has_value());
  // An empty image encodes to no bytes at all rather than to a PNG without pixels.
  EXPECT_TRUE(CpuImage().EncodePng().empty());
}

TEST_F(CpuImageTest, PngWithAlphaRoundTripsExactly) {
  CpuImage image = Pattern(7, 5);
  std::vector<uint8_t> png = image.EncodePng(true);
  EXPECT_EQ(PngColorType(png), 6);
  auto decoded = CpuImage::DecodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->GetWidth(), 7);
  EXPECT_EQ(decoded->GetHeight(), 5);
  // PNG is lossless, so the whole buffer can be compared byte for byte.
  EXPECT_EQ(decoded->GetPixels(), image.GetPixels());
}

TEST_F(CpuImageTest, RgbPngDropsAlphaAndKeepsColour) {
  CpuImage image = Pattern(6, 4);
  image.SetPixel(0, 0, {200, 100, 50, 0});  // colour under a fully transparent pixel survives
  std::vector<uint8_t> png = image.EncodePng(false);
  EXPECT_EQ(PngColorType(png), 2);
  auto decoded = CpuImage::DecodePng(png);
  ASSERT_TRUE(decoded);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      Color32 want = image.GetPixel(x, y);
      // The file holds no alpha, and decoding fills it in as opaque whatever the source pixel had.
      want.a = 255;
      EXPECT_EQ(decoded->GetPixel(x, y), want) << x << "," << y;
    }
  }
}

TEST_F(CpuImageTest, GarbageAndTruncatedPngAreRejected) {
  const std::vector<uint8_t> png = Pattern(16, 16).EncodePng();
  std::vector<uint8_t> noise(300);
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (auto& b : noise) b = static_cast<uint8_t>(rng());
  // The first 8 bytes are the PNG signature, so this case gets past a signature check and has to
  // fail on what follows.
  std::vector<uint8_t> signedNoise(png.begin(), png.begin() + 8);
  signedNoise.insert(signedNoise.end(), noise.begin(), noise.end());

  // The cuts follow the PNG layout: 8 bytes of signature, then 25 of IHDR chunk. So 20 ends inside
  // the header, 33 ends right after it, and taking 12 off the end removes just the IEND chunk.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"noise", noise},
      {"signature then noise", signedNoise},
      {"signature only", {png.begin(), png.begin() + 8}},
      {"header cut", {png.begin(), png.begin() + 20}},
      {"header only", {png.begin(), png.begin() + 33}},
      {"half", {png.begin(), png.begin() + png.size() / 2}},
      {"no end chunk", {png.begin(), png.end() - 12}},
      {"a JPEG", EncodeJpeg(Pattern(8, 8))},
  };
  for (const Case& c : cases) {
    // Starts a new capture for each case, so the count of one warning belongs to that case alone.
    Log::BeginCapture();
    EXPECT_FALSE(CpuImage::DecodePng(c.bytes).has_value()) << c.name;
    EXPECT_EQ(Count(LogLevel::Warning), 1u) << c.name;
    EXPECT_NE(LastLine().back(), ' ') << c.name << ": the reason is missing";
  }
}

TEST_F(CpuImageTest, GarbageJpegIsRejected) {
  std::vector<uint8_t> jpeg = EncodeJpeg(Pattern(16, 16));
  // Keeps the first three bytes of a real JPEG and pads with a constant, so the data starts like a
  // JPEG but has no usable header.
  std::vector<uint8_t> headerThenNoise(jpeg.begin(), jpeg.begin() + 3);
  headerThenNoise.resize(200, 0x5A);
  // The last entry is a well-formed PNG: DecodeJpeg takes one format and does not fall back to
  // another.
  for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(100, 0xFF), headerThenNoise,
                            Pattern(4, 4).EncodePng()}) {
    Log::BeginCapture();
    EXPECT_FALSE(CpuImage::DecodeJpeg(bytes).has_value());
    EXPECT_EQ(Count(LogLevel::Warning), 1u);
  }
}

TEST_F(CpuImageTest, JpegDecodesWithinItsCap) {
  // A flat colour loses little in JPEG, so a tolerance of 6 per channel is enough.
  CpuImage image(16, 8, {200, 40, 90, 255});
  std::vector<uint8_t> jpeg = EncodeJpeg(image);
  // The cap is inclusive: 16 * 8 = 128 pixels pass a cap of 128 and are refused at 127.
  auto decoded = CpuImage::DecodeJpeg(jpeg, 16 * 8);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->GetWidth(), 16);
  EXPECT_EQ(decoded->GetHeight(), 8);
  Color32 c = decoded->GetPixel(5, 3);
  EXPECT_NEAR(c.r, 200, 6);
  EXPECT_NEAR(c.g, 40, 6);
  EXPECT_NEAR(c.b, 90, 6);
  // JPEG has no alpha channel, so decoded pixels come out opaque.
  EXPECT_EQ(c.a, 255);

  EXPECT_FALSE(CpuImage::DecodeJpeg(jpeg, 16 * 8 - 1).has_value());
  EXPECT_EQ(LastLine(), "JPEG image of 16x8 pixels is over the limit of 127 pixels; not decoded");
}

TEST_F(CpuImageTest, JpegCapIsCheckedFromTheHeaderBeforeDecoding) {
  // The file has no pixel data: only reading its header can produce this size in the reason.
  auto decoded = CpuImage::DecodeJpeg(JpegHeaderClaiming(30000, 30000), 4096 * 4096);
  EXPECT_FALSE(decoded.has_value());
  EXPECT_EQ(LastLine(), "JPEG image of 30000x30000 pixels is over the limit of 16777216 pixels; not decoded");
  // One line and no more: the refusal ends the call, so no second message about the missing pixel
  // data follows.
  ASSERT_EQ(Log::Captured().size(), 1u);

  // Sides beyond MAX_SIDE are refused whatever cap the caller gives.
  Log::BeginCapture();
  // 60000 x 2 is just 120000 pixels and the cap is as large as it can be, so the refusal can come
  // only from the length of the side. The rfind call with position 0 tests how the line starts.
  EXPECT_FALSE(CpuImage::DecodeJpeg(JpegHeaderClaiming(60000, 2), INT64_MAX).has_value());
  EXPECT_EQ(LastLine().rfind("JPEG image of 60000x2 pixels is over the limit", 0), 0u) << LastLine();

  // A claimed size within the cap goes on to decoding, which then fails on the missing data.
  Log::BeginCapture();
  // 64 * 32 = 2048 pixels is under the cap of 4096.
  EXPECT_FALSE(CpuImage::DecodeJpeg(JpegHeaderClaiming(64, 32), 4096).has_value());
  EXPECT_EQ(LastLine().rfind("Cannot decode the JPEG image: ", 0), 0u) << LastLine();
}

TEST_F(CpuImageTest, PngCapIsCheckedBeforeDecoding) {
  std::vector<uint8_t> png = Pattern(40, 30).EncodePng();
  // 40 * 30 = 1200 pixels, one more than this cap allows.
  EXPECT_FALSE(CpuImage::DecodePng(png, 40 * 30 - 1).has_value());
  EXPECT_EQ(LastLine(), "PNG image of 40x30 pixels is over the limit of 1199 pixels; not decoded");
  EXPECT_TRUE(CpuImage::DecodePng(png, 40 * 30).has_value());
}

TEST_F(CpuImageTest, UpscaleInterpolatesBetweenPixelCentres) {
  CpuImage row = Row({Gray(0), Gray(200)});
  ASSERT_TRUE(row.Resize(4, 1));
  // Centres of the new pixels fall at -0.25, 0.25, 0.75, 1.25 in old pixels (ends clamp).
  EXPECT_EQ(row.GetPixel(0, 0), Gray(0));
  // At 0.25 the left pixel weighs 0.75 and the right one 0.25: 0 * 0.75 + 200 * 0.25 = 50.
  EXPECT_EQ(row.GetPixel(1, 0), Gray(50));
  EXPECT_EQ(row.GetPixel(2, 0), Gray(150));
  EXPECT_EQ(row.GetPixel(3, 0), Gray(200));

  // In two dimensions the weights multiply: (1, 1) is 9/16 of a, 3/16 of b and c, 1/16 of d.
  CpuImage square(2, 2);
  square.SetPixel(0, 0, Gray(160));
  square.SetPixel(1, 0, Gray(0));
  square.SetPixel(0, 1, Gray(0));
  square.SetPixel(1, 1, Gray(240));
  ASSERT_TRUE(square.Resize(4, 4));
  // Each axis weighs the nearer pixel 0.75 and the farther 0.25, so the nearest corner gets 0.75 *
  // 0.75 = 9/16.
  EXPECT_EQ(square.GetPixel(1, 1), Gray(105));  // (9*160 + 240) / 16
  EXPECT_EQ(square.GetPixel(2, 2), Gray(145));  // (160 + 9*240) / 16
}

TEST_F(CpuImageTest, HalvingAveragesEachBlockOfFour) {
  // Only the size matters here, as the loop below replaces every pixel. The largest new value is 3
  // * 16 + 3 * 64 = 240, which still fits a byte.
  CpuImage image = Pattern(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) image.SetPixel(x, y, Gray(static_cast<uint8_t>(x * 16 + y * 64)));
  ASSERT_TRUE(image.Resize(2, 2));
  EXPECT_EQ(image.GetPixel(0, 0), Gray(40));   // (0 + 16 + 64 + 80) / 4
  EXPECT_EQ(image.GetPixel(1, 0), Gray(72));   // (32 + 48 + 96 + 112) / 4
  EXPECT_EQ(image.GetPixel(1, 1), Gray(200));  // (160 + 176 + 224 + 240) / 4
}

TEST_F(CpuImageTest, TransparentPixelsLendNoColourWhenResized) {
  CpuImage row = Row({{255, 0, 0, 0}, {0, 0, 255, 255}});
  // The middle of three new pixels lies at 1.5 * 2 / 3 - 0.5 = 0.5 in old pixels, exactly between
  // the two.
  ASSERT_TRUE(row.Resize(3, 1));
  // Halfway: half as opaque, but pure blue rather than purple.
  EXPECT_EQ(row.GetPixel(1, 0), (Color32{0, 0, 255, 128}));
  EXPECT_FALSE(row.Resize(0, 4));
  // A refused resize leaves the image as the last successful one made it.
  EXPECT_EQ(row.GetWidth(), 3);
}

TEST_F(CpuImageTest, CropKeepsTheRectangleClippedToTheImage) {
  CpuImage image = Pattern(5, 4);
  ASSERT_TRUE(image.Crop(1, 2, 3, 2));
  ASSERT_EQ(image.GetWidth(), 3);
  ASSERT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(image.GetPixel(0, 0), PatternAt(1, 2));
  // The far corner of the crop, (2, 1), comes from (1 + 2, 2 + 1) in the source.
  EXPECT_EQ(image.GetPixel(2, 1), PatternAt(3, 3));

  CpuImage clipped = Pattern(5, 4);
  // The rectangle spans columns -2 to 1 and rows 3 to 12. Columns 0 and 1 and row 3 lie inside the
  // 5 x 4 image, which leaves 2 x 1.
  ASSERT_TRUE(clipped.Crop(-2, 3, 4, 10));
  EXPECT_EQ(clipped.GetWidth(), 2);
  EXPECT_EQ(clipped.GetHeight(), 1);
  EXPECT_EQ(clipped.GetPixel(1, 0), PatternAt(1, 3));

  CpuImage outside = Pattern(5, 4);
  // Column 5 is one past the last, so nothing overlaps; the next call has no width. Both are
  // refused and leave the pixels untouched.
  EXPECT_FALSE(outside.Crop(5, 0, 2, 2));
  EXPECT_FALSE(outside.Crop(0, 0, 0, 2));
  EXPECT_EQ(outside.GetPixels(), Pattern(5, 4).GetPixels());
}

TEST_F(CpuImageTest, FlipVerticalReversesRows) {
  CpuImage image = Pattern(2, 3);
  // With three rows the outer two change places and the middle one stays where it is.
  image.FlipVertical();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(image.GetPixel(x, y), PatternAt(x, 2 - y));
}

TEST_F(CpuImageTest, FilesRoundTripAndFailuresAreReported) {
  std::string pattern = (fs::temp_directory_path() / "image-test-XXXXXX").string();
  // mkdtemp writes the final name over the XXXXXX in place, so it needs a writable string, and the
  // path must be read from it afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;

  CpuImage image = Pattern(9, 6);
  ASSERT_TRUE(image.SavePng((dir / "drawing.png").string()));
  ASSERT_TRUE(image.SavePng((dir / "drawing.png").string()));  // replaces
  // One entry in the folder shows that the second save replaced the first and left no other file
  // beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  auto loaded = CpuImage::LoadFile((dir / "drawing.png").string());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixels(), image.GetPixels());

  std::vector<uint8_t> jpeg = EncodeJpeg(image);
  // The unnamed stream closes at the end of the statement, so the bytes are written out before
  // LoadFile opens the file.
  std::ofstream(dir / "photo.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  auto photo = CpuImage::LoadFile((dir / "photo.jpg").string());
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->GetWidth(), 9);
  // 9 * 6 = 54 pixels exceed the cap of 10, so the cap reaches the decoder through LoadFile too.
  EXPECT_FALSE(CpuImage::LoadFile((dir / "photo.jpg").string(), 10).has_value());

  std::ofstream(dir / "notes.txt") << "not a picture";
  Log::BeginCapture();
  EXPECT_FALSE(CpuImage::LoadFile((dir / "notes.txt").string()).has_value());
  EXPECT_FALSE(CpuImage::LoadFile((dir / "absent.png").string()).has_value());
  // One warning for the file that is no picture and one for the file that does not exist.
  EXPECT_EQ(Count(LogLevel::Warning), 2u);

  EXPECT_FALSE(image.SavePng((dir / "no-such-folder" / "x.png").string()));
  // A failed save is logged as an error, while the failed loads above were warnings.
  EXPECT_EQ(Count(LogLevel::Error), 1u);
  fs::remove_all(dir);
}

}  // namespace
