#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace fs = std::filesystem;
using engine::DesktopUrlOpener;
using engine::Log;
using engine::LogLevel;
using engine::RecordingUrlOpener;
using engine::UrlOpener;

namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::BeginCapture(); }
  void TearDown() override { Log::EndCapture(); }
  static std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (const auto& line : Log::Captured())
      if (line.level == LogLevel::Warning) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(UrlOpenerTest, OnlyAllowedSchemesWithoutSpacesOrControlsAreOpened) {
  const std::pair<std::string, bool> cases[] = {
      {"https://example.com/help?a=1&b=2", true},
      {"HTTP://example.com", true},
      {"mailto:parents@example.com?subject=Hello", true},
      {"market://details?id=com.example.app", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"httpsx://example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nsecond", false},
      {"https://example.com/\t", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
      {"", false},
      {"example.com", false},
      {"//example.com", false},
      {"1http://example.com", false},
      {" https://example.com", false},
      {"https://" + std::string(UrlOpener::MAX_URL_BYTES, 'a'), false},
  };
  for (const auto& [url, allowed] : cases) {
    RecordingUrlOpener opener;
    Log::BeginCapture();
    EXPECT_EQ(opener.OpenURL(url), allowed) << url.substr(0, 60);
    EXPECT_EQ(opener.GetOpened(), allowed ? std::vector<std::string>{url} : std::vector<std::string>{})
        << url.substr(0, 60);
    EXPECT_EQ(Warnings().size(), allowed ? 0u : 1u) << url.substr(0, 60);
  }
}

TEST_F(UrlOpenerTest, RefusalIsOneReadableLine) {
  RecordingUrlOpener opener;
  EXPECT_FALSE(opener.OpenURL("javascript:alert(1)"));
  EXPECT_TRUE(
      Log::Contains("Refused to open \"javascript:\": the scheme \"javascript\" is not allowed"));
  EXPECT_FALSE(opener.OpenURL("https://x.org/\nFAKE LOG LINE"));
  EXPECT_TRUE(Log::Contains("Refused to open \"https://x.org\": it contains spaces or control characters"));
  // Neither credentials nor paths and queries reach the log.
  EXPECT_FALSE(opener.OpenURL("ftp://user:secret@files.example.org/a?token=abc"));
  EXPECT_TRUE(Log::Contains("Refused to open \"ftp://files.example.org\": the scheme \"ftp\" is not allowed"));
}

TEST_F(UrlOpenerTest, AllowListCanBeReplaced) {
  RecordingUrlOpener opener;
  opener.SetAllowedSchemes({"HTTPS"});
  EXPECT_EQ(opener.GetAllowedSchemes(), std::vector<std::string>{"https"});
  EXPECT_TRUE(opener.OpenURL("https://example.com"));
  EXPECT_FALSE(opener.OpenURL("http://example.com"));
  EXPECT_FALSE(opener.OpenURL("mailto:a@example.com"));
  EXPECT_EQ(opener.GetOpened(), std::vector<std::string>{"https://example.com"});
}

TEST_F(UrlOpenerTest, RecordingOpenerCanPlayAFailingBrowser) {
  RecordingUrlOpener opener;
  opener.SetSucceeds(false);
  EXPECT_FALSE(opener.OpenURL("https://example.com"));
  EXPECT_EQ(opener.GetOpened().size(), 1u);
  opener.Clear();
  EXPECT_TRUE(opener.GetOpened().empty());
}

TEST_F(UrlOpenerTest, MainCanBeLentForTests) {
  RecordingUrlOpener recorder;
  UrlOpener& builtin = UrlOpener::Main();
  EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(&builtin), nullptr);
  UrlOpener::SetMain(&recorder);
  EXPECT_TRUE(UrlOpener::Main().OpenURL("https://example.com/privacy"));
  UrlOpener::SetMain(nullptr);
  EXPECT_EQ(&UrlOpener::Main(), &builtin);
  EXPECT_EQ(recorder.GetOpened(), std::vector<std::string>{"https://example.com/privacy"});
}

TEST(DesktopUrlOpener, StoreLinksBecomeGooglePlayPages) {
  const std::string details = "https://play.google.com/store/apps/details?id=";
  const std::string developer = "https://play.google.com/store/apps/developer?id=";
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"market://details?id=com.example.kids", details + "com.example.kids"},
      {"MARKET://details?id=com.example.kids", details + "com.example.kids"},
      {"market://details?id=com.example.kids&referrer=menu", details + "com.example.kids"},
      {"market://details?referrer=menu&id=com.example.kids", details + "com.example.kids"},
      {"market://details?id=a%2Fb", details + "a%2Fb"},  // not encoded twice
      {"market://details?id=caf%C3%A9", details + "caf%C3%A9"},
      {"market://details?id=x\"y", details + "x%22y"},
      {"market://search?q=pub:Example%20Studio", developer + "Example%20Studio"},
      {"market://search?q=pub:Example+Studio", developer + "Example%20Studio"},
      {"market://search?q=pub:A%26B&c=apps", developer + "A%26B"},
      {"market://search?q=pub%3AExample", developer + "Example"},
      {"market://search?q=pub:Caf\xC3\xA9", developer + "Caf%C3%A9"},
      {"market://search?q=cats", std::nullopt},
      {"market://search?q=pub:", std::nullopt},
      {"market://details", std::nullopt},
      {"market://details?id=", std::nullopt},
      {"market://details?app=x", std::nullopt},
      {"market:details?id=x", std::nullopt},
      {"market://apps?id=x", std::nullopt},
      {"https://example.com/a?b=c", "https://example.com/a?b=c"},
      {"mailto:a@example.com", "mailto:a@example.com"},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(DesktopUrlOpener::MapForDesktop(url), expected) << url;
  }
}

// A stand-in for xdg-open that writes its argument count and arguments to a file beside itself.
class DesktopLaunch : public UrlOpenerTest {
 protected:
  void SetUp() override {
    UrlOpenerTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "opener-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    _program = _dir / "fake-open";
    std::ofstream(_program) << "#!/bin/sh\n"
                               "out=\"$(dirname \"$0\")/args\"\n"
                               "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
                               " > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(_program, fs::perms::owner_all);
  }
  void TearDown() override {
    fs::remove_all(_dir);
    UrlOpenerTest::TearDown();
  }
  // Waits for the child to finish writing; a generous bound, not a speed check.
  std::vector<std::string> ReceivedArguments() const {
    for (int i = 0; i < 1000 && !fs::exists(_dir / "args"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(_dir / "args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path _dir;
  fs::path _program;
};

TEST_F(DesktopLaunch, UrlIsPassedAsOneArgumentWithoutAShell) {
  DesktopUrlOpener opener;
  opener.SetProgram(_program.string());
  const std::string url = "https://example.com/?a=1&b=$(touch${IFS}pwned);c='d'`id`|e>f";
  ASSERT_TRUE(opener.OpenURL(url));
  EXPECT_EQ(ReceivedArguments(), (std::vector<std::string>{"1", url}));
  EXPECT_FALSE(fs::exists(_dir / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopLaunch, StoreLinkOpensTheWebStore) {
  DesktopUrlOpener opener;
  opener.SetProgram(_program.string());
  ASSERT_TRUE(opener.OpenURL("market://details?id=com.example.kids"));
  EXPECT_EQ(ReceivedArguments(), (std::vector<std::string>{
                                     "1", "https://play.google.com/store/apps/details?id=com.example.kids"}));
}

TEST_F(DesktopLaunch, FailuresAreReportedAndNothingStarts) {
  DesktopUrlOpener opener;
  opener.SetProgram(_program.string());
  EXPECT_FALSE(opener.OpenURL("market://search?q=cats"));  // no web page for it
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], "Cannot open \"market://search?q=cats\": this desktop has no store for that link");

  opener.SetProgram((_dir / "missing-program").string());
  EXPECT_FALSE(opener.OpenURL("https://example.com"));
  ASSERT_EQ(Warnings().size(), 2u);
  EXPECT_NE(Warnings()[1].find("starting " + (_dir / "missing-program").string() + " failed"),
            std::string::npos)
      << Warnings()[1];
  EXPECT_FALSE(fs::exists(_dir / "args"));
}

}  // namespace
