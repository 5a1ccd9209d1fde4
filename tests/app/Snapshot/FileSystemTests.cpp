// Saved-drawing files: whole replacement or nothing, missing and damaged files read as none.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Games/ArtGames/Snapshot/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/image/CpuImage.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;
using Merrowind::ArtGames::FileSystem;

namespace {

// Gives each test an empty folder named after the process, and captures the log so that a test can
// check that nothing was reported.
class FileSystemTest : public ::testing::Test {
protected:
  FileSystemTest() : dir(fs::path(::testing::TempDir()) / ("snapshot-fs-" + std::to_string(::getpid()))) {
    // A run that ended early may have left a folder under the same process id.
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Log::BeginCapture();
  }
  ~FileSystemTest() override {
    engine::Log::EndCapture();
    fs::remove_all(dir);
  }
  // Directory order is not specified, so comparing the result with a fixed list works as long as
  // the folder holds one entry.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  fs::path dir;
};

}  // namespace

TEST_F(FileSystemTest, SaveReplacesTheWholeFileAndLoadReadsItBack) {
  const std::string path = (dir / "a.png").string();
  ASSERT_TRUE(FileSystem::SaveFile(path, Bytes("first version, longer")));
  // The second text is shorter than the first, so a file written over without being replaced would
  // keep the tail of the old one.
  ASSERT_TRUE(FileSystem::SaveFile(path, Bytes("second")));
  EXPECT_EQ(FileSystem::LoadFile(path), Bytes("second"));
  EXPECT_EQ(Names(), std::vector<std::string>{"a.png"});
  // A missing file gives no value at all, which differs from an empty file.
  EXPECT_FALSE(FileSystem::LoadFile((dir / "missing.png").string()).has_value());
}

TEST_F(FileSystemTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNoPartOfTheNewOne) {
  const std::string path = (dir / "drawing.png").string();
  ASSERT_TRUE(FileSystem::SaveFile(path, Bytes("the saved drawing")));
  // The file size limit makes the write stop part of the way through, as a full disk would.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
  // ignored, the write fails with an error that SaveFile can handle.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Lowering the soft limit alone leaves the hard limit in place, so the old value can be restored
  // afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // 64 KiB against a limit of 4096 bytes: the write begins and then stops, and is not refused from
  // the start.
  const bool saved = FileSystem::SaveFile(path, std::vector<uint8_t>(64 * 1024, 7));
  // The limit applies to the whole process, so it is lifted before the results are checked and
  // before any other file is written.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(saved);
  EXPECT_EQ(FileSystem::LoadFile(path), Bytes("the saved drawing"));
  EXPECT_EQ(Names(), std::vector<std::string>{"drawing.png"});  // the temporary file is gone too
}

TEST_F(FileSystemTest, SavingOverAFolderOrIntoAMissingFolderFailsCleanly) {
  fs::create_directories(dir / "Sea");
  EXPECT_FALSE(FileSystem::SaveFile((dir / "Sea").string(), Bytes("x")));
  EXPECT_FALSE(FileSystem::SaveFile((dir / "Nope" / "a.png").string(), Bytes("x")));
  EXPECT_TRUE(fs::is_directory(dir / "Sea"));
  // One name is left, so the failed attempts leave no temporary file here and do not create the
  // missing folder.
  EXPECT_EQ(Names(), std::vector<std::string>{"Sea"});
  // Both missing levels are made in one call, and a second call on the existing folder counts as
  // success.
  EXPECT_TRUE(FileSystem::CreateDirectory((dir / "Nope" / "Deeper").string()));
  EXPECT_TRUE(FileSystem::CreateDirectory((dir / "Nope" / "Deeper").string()));  // already there
  EXPECT_TRUE(FileSystem::SaveFile((dir / "Nope" / "Deeper" / "a.png").string(), Bytes("x")));
}

TEST_F(FileSystemTest, APictureLoadsAtItsSizeWithItsPivotBottomLeftAndBadFilesAsNone) {
  // Width and height differ so that a swap of the two would show.
  engine::CpuImage image(6, 4, {10, 200, 30, 255});
  const std::string good = (dir / "good.png").string();
  ASSERT_TRUE(image.SavePng(good, false));
  auto sprite = FileSystem::LoadSpriteFromTexture(good);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetTexture()->GetWidth(), 6);
  EXPECT_EQ(sprite->GetTexture()->GetHeight(), 4);
  EXPECT_EQ(sprite->GetPivot(), engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(sprite->GetPixelsPerUnit(), 100.0f);
  EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 0).g, 200);

  const auto png = *FileSystem::LoadFile(good);
  const std::string cut = (dir / "cut.png").string();
  // The first half of a real PNG still has a valid signature, so the loader must notice the
  // missing rest; the junk file fails at the signature already.
  ASSERT_TRUE(FileSystem::SaveFile(cut, std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)));
  const std::string junk = (dir / "junk.png").string();
  ASSERT_TRUE(FileSystem::SaveFile(junk, Bytes("not a picture at all")));
  EXPECT_EQ(FileSystem::LoadSpriteFromTexture(cut), nullptr);
  EXPECT_EQ(FileSystem::LoadSpriteFromTexture(junk), nullptr);
  EXPECT_EQ(FileSystem::LoadSpriteFromTexture((dir / "missing.png").string()), nullptr);
}

TEST_F(FileSystemTest, DeletingRemovesTheFileAndAMissingOneIsSilent) {
  const std::string path = (dir / "a.png").string();
  ASSERT_TRUE(FileSystem::SaveFile(path, Bytes("x")));
  FileSystem::DeleteFile(path);
  // The second call finds no file. The log must stay empty, so a missing file is not treated as an
  // error.
  FileSystem::DeleteFile(path);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(engine::Log::Captured().empty());
}
