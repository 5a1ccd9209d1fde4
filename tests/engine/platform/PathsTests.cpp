/*
 * Checks which folder Paths picks for data, cache, pictures and assets, and in what order
 * overrides, XDG variables and defaults apply. The fixture builds Paths from a fixed environment
 * whose home lies in a fresh temporary folder, so the user's own variables do not count. Asking
 * for a data, cache or pictures folder also creates it, and a failure shows up in the captured
 * log. The parser for user-dirs.dirs is tested apart, on plain text without any disk access.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;
using engine::Environment;
using engine::Log;
using engine::LogLevel;
using engine::Paths;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer, and afterwards
    // pattern holds the name of the folder it made.
    std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
    _home = (_root / "home").string();
    fs::create_directories(_home);
    Log::BeginCapture();
  }
  void TearDown() override {
    Log::EndCapture();
    fs::remove_all(_root);
  }
  // emplace leaves an existing key alone, so a test that passes its own HOME keeps it.
  Paths Make(std::map<std::string, std::string> env = {}) const {
    env.emplace("HOME", _home);
    return Paths(Environment::Fixed(std::move(env)));
  }
  std::string Under(const std::string& relative) const { return (_root / relative).string(); }
  void WriteUserDirs(const fs::path& configFolder, const std::string& text) const {
    fs::create_directories(configFolder);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // text is on disk before Paths reads it.
    std::ofstream(configFolder / "user-dirs.dirs") << text;
  }

  fs::path _root;
  std::string _home;
};

TEST_F(PathsTest, DefaultsFollowTheXdgRulesAndAreCreated) {
  Paths paths = Make();
  EXPECT_EQ(paths.GetHomeFolder(), _home);
  EXPECT_EQ(paths.GetDataFolder(), Under("home/.local/share/pandelby"));
  EXPECT_EQ(paths.GetCacheFolder(), Under("home/.cache/pandelby"));
  EXPECT_EQ(paths.GetPicturesFolder(), Under("home/Pictures"));
  // SetUp made just the home folder, so these exist because the getters above created them.
  for (const char* folder : {"home/.local/share/pandelby", "home/.cache/pandelby", "home/Pictures"})
    EXPECT_TRUE(fs::is_directory(Under(folder))) << folder;
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PathsTest, XdgVariablesAreUsedOnlyWhenAbsolute) {
  Paths paths = Make({{"XDG_DATA_HOME", Under("xdg-data")}, {"XDG_CACHE_HOME", Under("xdg-cache")}});
  EXPECT_EQ(paths.GetDataFolder(), Under("xdg-data/pandelby"));
  EXPECT_EQ(paths.GetCacheFolder(), Under("xdg-cache/pandelby"));

  // A relative or empty value counts as unset, and the default under home applies.
  Paths relative = Make({{"XDG_DATA_HOME", "relative/data"}, {"XDG_CACHE_HOME", ""}});
  EXPECT_EQ(relative.GetDataFolder(), Under("home/.local/share/pandelby"));
  EXPECT_EQ(relative.GetCacheFolder(), Under("home/.cache/pandelby"));
}

TEST_F(PathsTest, DataFolderOverrideHoldsTheCacheToo) {
  Paths paths = Make({{"XDG_CACHE_HOME", Under("xdg-cache")}});
  // The override beats XDG_CACHE_HOME as well: the cache moves to a subfolder of the data folder.
  // The trailing slash is dropped from the result.
  paths.SetDataFolder(Under("run/data/"));
  EXPECT_EQ(paths.GetDataFolder(), Under("run/data"));
  EXPECT_EQ(paths.GetCacheFolder(), Under("run/data/cache"));
  EXPECT_TRUE(fs::is_directory(Under("run/data/cache")));

  // An empty string lifts the override, and XDG_CACHE_HOME counts again.
  paths.SetDataFolder("");
  EXPECT_EQ(paths.GetDataFolder(), Under("home/.local/share/pandelby"));
  EXPECT_EQ(paths.GetCacheFolder(), Under("xdg-cache/pandelby"));

  // A relative folder is fixed against the working folder when given.
  paths.SetDataFolder("relative-data");
  EXPECT_EQ(paths.GetDataFolder(), (fs::current_path() / "relative-data").string());
  // The getter created this folder in the working folder, outside _root, so TearDown would leave
  // it behind.
  fs::remove_all(fs::current_path() / "relative-data");
}

TEST_F(PathsTest, AssetsBesideTheExecutableComeBeforeTheBuildFolder) {
  Paths paths = Make();
  paths.SetExecutableFolder(Under("bin"));
  fs::create_directories(Under("bin"));
  // bin exists but has no assets folder yet, so the build's own asset folder is the answer.
  EXPECT_EQ(paths.GetAssetsFolder(), fs::path(PANDELBY_ASSET_DIR).lexically_normal().string());

  // The same object now gives a different answer, so the choice must be made anew on a call and
  // not remembered from the first one.
  fs::create_directories(Under("bin/assets"));
  EXPECT_EQ(paths.GetAssetsFolder(), Under("bin/assets"));

  paths.SetAssetsFolder(Under("mine"));
  EXPECT_EQ(paths.GetAssetsFolder(), Under("mine"));
  EXPECT_FALSE(fs::exists(Under("mine")));  // assets are read, never made
}

TEST_F(PathsTest, PicturesFolderComesFromUserDirs) {
  WriteUserDirs(Under("home/.config"),
                "# written by xdg-user-dirs-update\n"
                "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(Make().GetPicturesFolder(), Under("home/Bilder"));
  EXPECT_TRUE(fs::is_directory(Under("home/Bilder")));

  // XDG_CONFIG_HOME moves the file.
  WriteUserDirs(Under("config"), "XDG_PICTURES_DIR=\"" + Under("shared/pics") + "\"\n");
  // The file under home/.config still names Bilder, so this result shows that it is no longer
  // read.
  EXPECT_EQ(Make({{"XDG_CONFIG_HOME", Under("config")}}).GetPicturesFolder(), Under("shared/pics"));
}

TEST_F(PathsTest, UnusableFolderIsReportedAsAnError) {
  // A regular file cannot have children, so creating blocker/data is bound to fail.
  std::ofstream(Under("blocker")) << "a file where a folder should be";
  Paths paths = Make();
  paths.SetDataFolder(Under("blocker/data"));
  // The path is returned even though the folder could not be made; the single log entry is how the
  // failure is told.
  EXPECT_EQ(paths.GetDataFolder(), Under("blocker/data"));
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
  // rfind with position 0 matches at the very start or not at all, which makes this a prefix test;
  // the rest of the message is left open.
  EXPECT_EQ(Log::Captured()[0].text.rfind("Cannot create folder " + Under("blocker/data"), 0), 0u);
}

TEST(PathsUserDirs, FileTextIsReadAsTheShellWould) {
  const std::string home = "/home/ada";
  // The expected value is nullopt when the text has no usable entry. In the escapes case the
  // backslash goes before a quote, a backslash or a dollar sign but stays before x. $HOME must be
  // followed by a slash or the closing quote, so $HOMEWORK is refused.
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> expected;
  } cases[] = {
      {"home relative", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ada/Pictures"},
      {"absolute", "XDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
      {"braced home", "XDG_PICTURES_DIR=\"${HOME}/Pics\"", "/home/ada/Pics"},
      {"home itself", "XDG_PICTURES_DIR=\"$HOME\"", "/home/ada"},
      {"trailing slash", "XDG_PICTURES_DIR=\"$HOME/Pictures/\"", "/home/ada/Pictures"},
      {"escapes", R"(XDG_PICTURES_DIR="$HOME/My \"Pics\" \\ \$5 \x")", R"(/home/ada/My "Pics" \ $5 \x)"},
      {"spaces kept", "XDG_PICTURES_DIR=\"$HOME/Mes images\"", "/home/ada/Mes images"},
      {"crlf and indent", "  XDG_PICTURES_DIR=\"$HOME/Fotos\"\r\n", "/home/ada/Fotos"},
      {"last one wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/ada/B"},
      {"invalid later line ignored", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"B\"\n", "/home/ada/A"},
      {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Nope\"\n", std::nullopt},
      {"relative", "XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
      {"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures", std::nullopt},
      {"not home", "XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
      {"unterminated", "XDG_PICTURES_DIR=\"$HOME/Pictures", std::nullopt},
      {"junk after quote", "XDG_PICTURES_DIR=\"$HOME/P\" rm -rf", std::nullopt},
      {"other keys only", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIRS=\"/x\"", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Paths::FindUserDir(c.text, "XDG_PICTURES_DIR", home), c.expected) << c.name;
  }
}

TEST(PathsMain, ALentInstanceReplacesTheBuiltInUntilReset) {
  Paths& builtin = Paths::Main();
  Paths lent(Environment::Fixed({{"HOME", "/nowhere"}}));
  Paths::SetMain(&lent);
  EXPECT_EQ(&Paths::Main(), &lent);
  EXPECT_EQ(Paths::Main().GetHomeFolder(), "/nowhere");
  // Main() refers to the lent object itself, so it must be handed back before lent goes out of
  // scope.
  Paths::SetMain(nullptr);
  EXPECT_EQ(&Paths::Main(), &builtin);
}

}  // namespace
