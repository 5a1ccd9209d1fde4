// The pure parts of capturing: stored and thumbnail sizes, the resizer (known results, and the
// same bytes for every thread count), and the saved files' paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Gallery/GalleryModule.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/TextureScaler.h"
#include "engine/core/Random.h"
#include "engine/image/CpuImage.h"
#include "engine/platform/Paths.h"

using namespace Merrowind::ArtGames;
using engine::Color32;
using engine::CpuImage;
using Size = Screenshoot::PixelSize;

namespace {

// One source size with the size expected for the stored picture and for its thumbnail.
struct SizeCase {
  int width, height;
  Size full, mini;
};

// Random bytes in every channel, so any mix-up of rows, columns or channels changes the result.
CpuImage Noise(int w, int h, uint64_t seed) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  CpuImage image(w, h);
  engine::Random::Seed(seed);
  uint8_t* p = image.GetPixelData();
  // The cast comes first so that the whole product is computed as size_t. For 317 by 211 it gives
  // 267548 bytes.
  for (size_t i = 0; i < static_cast<size_t>(w) * h * 4; ++i)
    p[i] = static_cast<uint8_t>(engine::Random::Range(0, 256));
  return image;
}

}  // namespace

TEST(Screenshoot, StoredAndThumbnailSizesFollowTheWidthBoundaries) {
  // The two limits are separate: the stored picture shrinks from a width of 1280, the thumbnail
  // changes its share from 1000. Both are taken from the original size, so 1300 gives a thumbnail
  // of 195 and not 15 % of 910. Fractions are dropped: 15 % of 1279 is 191.85 and becomes 191, and
  // 35 % of 2 is 0.7, which is raised to 1.
  const SizeCase cases[] = {
      {1300, 900, {910, 630}, {195, 135}},  // reduced to 70 %, thumbnail 15 %
      {900, 600, {900, 600}, {315, 210}},   // kept, thumbnail 35 %
      {1280, 720, {896, 504}, {192, 108}},  // the first reduced width
      {1279, 720, {1279, 720}, {191, 108}}, {999, 700, {999, 700}, {349, 245}},  // the last 35 % width
      {1000, 700, {1000, 700}, {150, 105}}, {2, 2, {2, 2}, {1, 1}},              // never below one pixel
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(Screenshoot::FullSize(c.width, c.height), c.full);
    EXPECT_EQ(Screenshoot::MiniSize(c.width, c.height), c.mini);
  }
}

TEST(TextureScaler, BilinearAndPointGiveTheKnownPixelsOfASmallImage) {
  CpuImage ramp(2, 1);
  ramp.SetPixel(0, 0, {0, 0, 0, 255});
  ramp.SetPixel(1, 0, {255, 100, 0, 255});
  ASSERT_TRUE(TextureScaler::Bilinear(ramp, 4, 1));
  ASSERT_EQ(ramp.GetWidth(), 4);
  // Each output pixel covers half a source pixel, so its centre lies at (x + 0.5) * 0.5 - 0.5. At
  // 0.25 the red is a quarter of 255, 63.75, rounded to 64; at 0.75 it is 191.25, rounded to 191.
  const uint8_t reds[] = {0, 64, 191, 255};  // centres at -0.25 (clamped), 0.25, 0.75, 1.25 (clamped)
  const uint8_t greens[] = {0, 25, 75, 100};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(ramp.GetPixel(x, 0).r, reds[x]) << x;
    EXPECT_EQ(ramp.GetPixel(x, 0).g, greens[x]) << x;
  }

  CpuImage four(4, 2);
  for (int x = 0; x < 4; ++x) {
    four.SetPixel(x, 0, {static_cast<uint8_t>(10 * x), 0, 0, 255});
    four.SetPixel(x, 1, {static_cast<uint8_t>(100 + 10 * x), 0, 0, 255});
  }
  // The scaler replaces the image it is given, so the bilinear pass works on a copy and the point
  // pass still has the original.
  CpuImage halved = four;
  ASSERT_TRUE(TextureScaler::Bilinear(halved, 2, 1));
  EXPECT_EQ(halved.GetPixel(0, 0).r, 55);  // the mean of 0, 10, 100, 110
  // The mean of 20, 30, 120 and 130, the right half of the source.
  EXPECT_EQ(halved.GetPixel(1, 0).r, 75);
  ASSERT_TRUE(TextureScaler::Point(four, 2, 1));
  EXPECT_EQ(four.GetPixel(0, 0).r, 110);  // the pixels under the output centres: (1, 1) and (3, 1)
  EXPECT_EQ(four.GetPixel(1, 0).r, 130);
}

TEST(TextureScaler, EveryThreadCountGivesTheSameBytes) {
  const CpuImage source = Noise(317, 211, 3);
  struct Target {
    int w, h;
  };
  // The targets shrink both sides, widen into just five rows, and narrow while growing taller.
  // With five rows, 8 and 1000 threads are more than there are rows to share.
  for (const Target t : {Target{111, 73}, Target{640, 5}, Target{40, 400}}) {
    for (bool bilinear : {true, false}) {
      SCOPED_TRACE(::testing::Message() << t.w << "x" << t.h << (bilinear ? " bilinear" : " point"));
      CpuImage reference = source;
      ASSERT_TRUE(bilinear ? TextureScaler::Bilinear(reference, t.w, t.h, 1)
                           : TextureScaler::Point(reference, t.w, t.h, 1));
      // 0 leaves the number of threads to the scaler. Rows split between threads must not depend
      // on where one share ends, so the bytes are compared exactly and without a tolerance.
      for (int threads : {2, 3, 8, 0, 1000}) {
        CpuImage image = source;
        ASSERT_TRUE(bilinear ? TextureScaler::Bilinear(image, t.w, t.h, threads)
                             : TextureScaler::Point(image, t.w, t.h, threads));
        EXPECT_EQ(image.GetPixels(), reference.GetPixels()) << threads << " threads";
      }
    }
  }
}

TEST(TextureScaler, NeverMoreSharesThanRowsAndBadSizesLeaveTheImageAlone) {
  // A share holds at least one row, so 3 rows give 3 shares however many are asked for. A request
  // of 0 depends on the machine, so the test asks for at least 1 there.
  EXPECT_EQ(TextureScaler::ShareCount(3, 16), 3);
  EXPECT_EQ(TextureScaler::ShareCount(100, 4), 4);
  EXPECT_GE(TextureScaler::ShareCount(100, 0), 1);
  // The third argument is the amount of work in pixels. 455 by 315 is 143325, small enough to stay
  // on one share, while a very large amount is still held to 3 by the rows.
  EXPECT_EQ(TextureScaler::ShareCount(315, 0, 455 * 315), 1);  // a thumbnail is not worth a thread
  EXPECT_EQ(TextureScaler::ShareCount(3, 0, 1'000'000'000), 3);
  CpuImage image = Noise(8, 8, 1);
  // The image is resized in place, so a refused size must be noticed before any pixel is changed.
  const auto before = image.GetPixels();
  EXPECT_FALSE(TextureScaler::Bilinear(image, 0, 4));
  EXPECT_FALSE(TextureScaler::Point(image, 4, -1));
  EXPECT_EQ(image.GetPixels(), before);
  CpuImage empty;
  EXPECT_FALSE(TextureScaler::Bilinear(empty, 4, 4));
}

TEST(DrawModule, SavedFilesLiveInTheCategoryFolderWhereTheGalleryLooksForThumbnails) {
  engine::Paths paths;
  paths.SetDataFolder(::testing::TempDir() + "snapshot-paths");
  engine::Paths::SetMain(&paths);
  DrawModule module;
  // Without a picture the path is empty, and callers can ask for it before one is chosen.
  EXPECT_EQ(module.FilePath(), "");  // no picture yet
  module.Draw = std::make_shared<DrawData>();
  module.Draw->Id = "Whale";
  module.Draw->Category = CategoryIds::Sea;
  const std::string folder = paths.GetDataFolder() + "/Sea";
  EXPECT_EQ(module.DirectoryPath(), folder);
  EXPECT_EQ(module.Filename(), "Whale");
  EXPECT_EQ(module.FilePath(), folder + "/Whale.png");
  EXPECT_EQ(module.FilePathMini(), folder + "/Whale_mini.png");
  GalleryModule gallery;
  gallery.idSelected = CategoryIds::Sea;
  // The gallery builds this path on its own, from the category and the id. If the folder or the
  // suffix changes on one side alone, the gallery no longer finds the thumbnails that were saved.
  EXPECT_EQ(gallery.MiniPath("Whale"), module.FilePathMini());
  // The main paths point to a local object, so they are reset before it goes out of scope.
  engine::Paths::SetMain(nullptr);
}
