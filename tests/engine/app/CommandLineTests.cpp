/*
 * Checks the parsers for command-line options and for script text. Both return a result that tests
 * as false on bad input and fill in an error string, so each has a test with valid input and one
 * that runs through faulty input.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"

using namespace engine;

TEST(CommandLine, ParsesEveryOption) {
  std::string error;
  auto cl = CommandLine::Parse({"--headless", "--size", "1024x768", "--safe-area", "40,0,944,768", "--data-dir",
                                "/tmp/d", "--lang", "Spanish", "--seed", "42", "--scene", "MainMenu", "--script",
                                "s.txt", "--log", "l.txt"},
                               error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->width, 1024);
  EXPECT_EQ(cl->height, 768);
  // The safe area and the seed are read through a dereference, as they may be absent.
  EXPECT_EQ(*cl->safeArea, Rect(40, 0, 944, 768));
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_EQ(cl->lang, "Spanish");
  EXPECT_EQ(*cl->seed, 42u);
  EXPECT_EQ(cl->scene, "MainMenu");
  EXPECT_EQ(cl->script, "s.txt");
  EXPECT_EQ(cl->logFile, "l.txt");
}

TEST(CommandLine, RejectsBadValues) {
  // Covers trailing text, a zero size, missing values, a wrong count, a negative seed and an
  // unknown option. The area 0,0,2000,720 is well formed, so it is refused for its numbers.
  const std::vector<std::vector<std::string>> bad = {
      {"--size", "12x"},       {"--size", "0x720"},          {"--size"},
      {"--safe-area", "1,2,3"}, {"--safe-area", "0,0,2000,720"}, {"--seed", "-3"},
      {"--frobnicate"},        {"--size", "1280x720x2"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(Script, ParsesActionsAndComments) {
  std::string error;
  auto s = Script::Parse(
      "# a check\nwait 1\n\ntap 10 20\ndrag 1 2 3 4 0.5  # swipe\nkey f11\nscreenshot a.png\nquit\n", error);
  ASSERT_TRUE(s) << error;
  // Eight lines give six actions, since the comment line and the blank line add none. A comment
  // after an action is dropped too.
  ASSERT_EQ(s->size(), 6u);
  EXPECT_EQ((*s)[0].kind, ScriptAction::Kind::Wait);
  EXPECT_FLOAT_EQ((*s)[0].seconds, 1.0f);
  EXPECT_EQ((*s)[1].kind, ScriptAction::Kind::Tap);
  EXPECT_FLOAT_EQ((*s)[1].y, 20.0f);
  EXPECT_EQ((*s)[2].kind, ScriptAction::Kind::Drag);
  EXPECT_FLOAT_EQ((*s)[2].x2, 3.0f);
  // A drag's fifth number is its duration, kept in the same field as a wait's.
  EXPECT_FLOAT_EQ((*s)[2].seconds, 0.5f);
  EXPECT_EQ((*s)[3].text, "f11");
  EXPECT_EQ((*s)[4].text, "a.png");
  EXPECT_EQ((*s)[5].kind, ScriptAction::Kind::Quit);
}

TEST(Script, ReportsTheLineOfAnError) {
  // Lines count from 1. Too few arguments, too many and a negative wait are all errors.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait 1\njump 3\n", "line 2"},
      {"tap 1\n", "line 1"},
      {"wait -1\n", "line 1"},
      {"wait 1 2\n", "line 1"},
      {"screenshot\n", "line 1"},
  };
  for (const auto& [text, where] : cases) {
    std::string error;
    EXPECT_FALSE(Script::Parse(text, error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}
