/*
 * Loads data assets and sounds by a path without its extension and checks caching, failure and
 * logging. The fixture points the global asset root at a folder of its own, registers a JSON
 * reader for Palette and captures the log; its destructor puts the global state back. Each test
 * writes its files first and then loads them, as a loaded asset is not read again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

struct Palette {
  std::vector<std::string> colors;
};

class ResourcesTest : public ::testing::Test {
protected:
  ResourcesTest() {
    // The process id keeps test processes running side by side out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("pandelby-res-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Data");
    previousRoot = Assets::GetRoot();
    Assets::SetRoot(root.string());
    Resources::Clear();
    Resources::RegisterReader<Palette>([](const nlohmann::json& j) -> std::shared_ptr<Palette> {
      // Null is how a reader rejects JSON that parses but has the wrong shape.
      if (!j.contains("colors") || !j["colors"].is_array()) return nullptr;
      auto p = std::make_shared<Palette>();
      for (const auto& c : j["colors"]) p->colors.push_back(c.get<std::string>());
      return p;
    });
    Log::SetEcho(false);
    Log::BeginCapture();
  }
  ~ResourcesTest() override {
    Log::EndCapture();
    Log::SetEcho(true);
    Resources::Clear();
    Assets::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

  std::filesystem::path root;
  std::string previousRoot;
};

}  // namespace

TEST_F(ResourcesTest, ADataAssetIsReadOnceAndShared) {
  Write("Data/Colors.json", R"({"colors":["#ff0000","#00ff00"]})");
  auto a = Resources::Load<Palette>("Data/Colors");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->colors, (std::vector<std::string>{"#ff0000", "#00ff00"}));
  // The file now holds an empty list, so getting the old object back proves that it was not read
  // again.
  Write("Data/Colors.json", R"({"colors":[]})");
  EXPECT_EQ(Resources::Load<Palette>("Data/Colors").get(), a.get());
}

TEST_F(ResourcesTest, MissingBrokenOrUnreadableAssetsGiveNullWithAReason) {
  Write("Data/Broken.json", "{\"colors\": [");
  Write("Data/Shape.json", R"({"colours":1})");
  EXPECT_FALSE(Resources::Load<Palette>("Data/Nowhere"));
  EXPECT_FALSE(Resources::Load<Palette>("Data/Broken"));
  EXPECT_FALSE(Resources::Load<Palette>("Data/Shape"));
  EXPECT_TRUE(Log::Contains("Data asset 'Data/Broken' is not valid JSON"));
  int warnings = 0;
  for (const auto& line : Log::Captured()) warnings += line.level == LogLevel::Warning ? 1 : 0;
  // One warning for each failed load: no file, broken JSON, and a key the reader does not accept.
  EXPECT_EQ(warnings, 3);
  struct Unknown {};
  EXPECT_FALSE(Resources::Load<Unknown>("Data/Colors"));
  // A type without a reader is logged as an error, not as a warning like a bad or missing file.
  EXPECT_EQ(Log::Captured().back().level, LogLevel::Error);
}

TEST_F(ResourcesTest, SoundsArePickedFromOggOrWav) {
  // A tiny valid WAV: 8 kHz mono 16-bit, 80 samples (10 ms).
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a',
                              160, 0, 0, 0};
  wav.resize(wav.size() + 160, 0);
  // The RIFF size leaves out the first 8 bytes: 44 of header + 160 of samples - 8 = 196. It can
  // only be filled in once the vector has its full length.
  uint32_t riff = static_cast<uint32_t>(wav.size() - 8);
  std::memcpy(&wav[4], &riff, 4);
  std::ofstream(root / "Data/Pop.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
  auto clip = Resources::Load<AudioClip>("Data/Pop");
  ASSERT_TRUE(clip);
  // 80 samples at 8000 a second last 0.01 s.
  EXPECT_NEAR(clip->GetLength(), 0.01f, 0.001f);
  EXPECT_EQ(Resources::Load<AudioClip>("Data/Pop").get(), clip.get());
  EXPECT_FALSE(Resources::Load<AudioClip>("Data/Silence"));
}
