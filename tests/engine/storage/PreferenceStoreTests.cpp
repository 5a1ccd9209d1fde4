/*
 * Exercises a typed key-value store kept in a JSON file: round trips, damaged files, failed saves
 * and use without a file. Changes stay in memory until Save, so most tests save from one store and
 * open a second one on the same path to see what really reached the disk. The fixture gives each
 * test an empty folder and captures the log, because what is logged, and what is left lying in the
 * folder, is part of the expected behaviour. Two parameterised suites build on it, one for
 * unreadable content and one for targets that cannot be written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern must be writable, and it holds
    // the real folder name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    _file = (_dir / "prefs.json").string();
    Log::BeginCapture();
  }
  void TearDown() override {
    Log::EndCapture();
    std::error_code ec;
    // The error_code overload does not throw when the folder cannot be removed, so cleaning up
    // cannot break a test.
    fs::remove_all(_dir, ec);
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_dir)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting makes two listings comparable with ==.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before a test opens it.
  void WriteFile(const std::string& text) const { std::ofstream(_file, std::ios::binary) << text; }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::vector<Log::Line> LinesAt(LogLevel level) {
    std::vector<Log::Line> lines;
    for (const auto& line : Log::Captured())
      if (line.level == level) lines.push_back(line);
    return lines;
  }

  fs::path _dir;
  std::string _file;
};

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsThroughTheFile) {
  {
    // This store ends with the block, so the checks below can only see what the file holds.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(_file));
    store.SetInt("Stars", -42);
    store.SetInt("Max", INT32_MAX);
    store.SetFloat("Volume", 0.1f);
    store.SetFloat("Tiny", 1.0e-30f);
    store.SetString("Name", "Zoë \"the\" \\ cat\n\t日本");
    store.SetString("Empty", "");
    ASSERT_TRUE(store.Save());
  }
  PreferenceStore loaded;
  ASSERT_TRUE(loaded.Open(_file));
  EXPECT_EQ(loaded.GetInt("Stars"), -42);
  EXPECT_EQ(loaded.GetInt("Max"), INT32_MAX);
  EXPECT_EQ(loaded.GetFloat("Volume"), 0.1f);  // exact: no precision lost on the way
  EXPECT_EQ(loaded.GetFloat("Tiny"), 1.0e-30f);
  EXPECT_EQ(loaded.GetString("Name"), "Zoë \"the\" \\ cat\n\t日本");
  EXPECT_TRUE(loaded.HasKey("Empty"));
  // An empty string is a stored value, not a missing one, so the default must not appear.
  EXPECT_EQ(loaded.GetString("Empty", "default"), "");
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(_file));
  store.SetInt("Level", 3);
  // A key lives in one type at a time: setting it as a float removes the int, and GetInt then
  // gives its default.
  store.SetFloat("Level", 2.5f);  // replaces the int
  store.SetString("Title", "Maze");
  store.SetInt("Whole", 2);

  // Run on the store in memory and again on the reloaded one, so that both must answer alike.
  auto check = [](const PreferenceStore& s) {
    EXPECT_EQ(s.GetInt("Level", -1), -1);
    EXPECT_EQ(s.GetFloat("Level", -1.0f), 2.5f);
    EXPECT_EQ(s.GetString("Level", "none"), "none");
    EXPECT_EQ(s.GetInt("Title", 7), 7);
    EXPECT_EQ(s.GetFloat("Title", 7.0f), 7.0f);
    // An int is not silently read as a float either.
    EXPECT_EQ(s.GetFloat("Whole", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("Whole"), 2);
  };
  check(store);
  ASSERT_TRUE(store.Save());
  PreferenceStore loaded;
  ASSERT_TRUE(loaded.Open(_file));
  check(loaded);  // the type survives the file, so 2.5f stays a float and 2 an int
}

TEST_F(PreferenceStoreTest, DeletionsAreSaved) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(_file));
  store.SetInt("A", 1);
  store.SetInt("B", 2);
  store.DeleteKey("A");
  // Deleting a key that was never set is allowed and does nothing.
  store.DeleteKey("Absent");
  ASSERT_TRUE(store.Save());
  PreferenceStore loaded;
  loaded.Open(_file);
  EXPECT_FALSE(loaded.HasKey("A"));
  EXPECT_EQ(loaded.GetInt("B"), 2);

  loaded.DeleteAll();
  EXPECT_FALSE(loaded.HasKey("B"));
  ASSERT_TRUE(loaded.Save());
  // A third store shows that DeleteAll reached the file through Save, not just the memory of the
  // second one.
  PreferenceStore empty;
  empty.Open(_file);
  EXPECT_FALSE(empty.HasKey("B"));
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreWithoutWarning) {
  PreferenceStore store;
  store.SetInt("Before", 1);  // Open replaces what was in memory
  EXPECT_TRUE(store.Open(_file));
  // Open drops earlier values even when there is no file to read, and still reports success.
  EXPECT_FALSE(store.HasKey("Before"));
  EXPECT_EQ(store.GetInt("Stars", 5), 5);
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_TRUE(FolderEntries().empty());  // opening creates nothing
}

TEST_F(PreferenceStoreTest, SaveReplacesTheFileAndLeavesNoTemporaryFiles) {
  WriteFile(R"({"ints": {"Old": 1}})");
  PreferenceStore store;
  ASSERT_TRUE(store.Open(_file));
  for (int i = 0; i < 5; ++i) {
    store.SetInt("Count", i);
    ASSERT_TRUE(store.Save());
  }
  // Five saves leave just the one file, so whatever Save writes on the way must be gone when it
  // returns.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
  auto doc = nlohmann::json::parse(ReadFile(_file));
  EXPECT_EQ(doc["ints"]["Count"], 4);
  // Save writes the whole store, including keys that came from the file and were not touched
  // since.
  EXPECT_EQ(doc["ints"]["Old"], 1);
  // Preferences are the user's own: nobody else on the machine reads them.
  EXPECT_EQ(fs::status(_file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores. reasonFragment must appear in the warning that Open logs.
struct DamagedCase {
  const char* name;
  std::string content;
  const char* reasonFragment;
};

class DamagedFile : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, IsSetAsideWithItsReasonAndDefaultsAreUsed) {
  const DamagedCase& c = GetParam();
  WriteFile(c.content);

  PreferenceStore store;
  EXPECT_FALSE(store.Open(_file));
  EXPECT_FALSE(store.HasKey("Stars"));
  EXPECT_EQ(store.GetInt("Stars", 9), 9);

  // The damaged bytes are kept beside the file under a dated name, and the file itself is gone.
  auto entries = FolderEntries();
  ASSERT_EQ(entries.size(), 1u);
  const std::string& aside = entries[0];
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(aside.rfind("prefs.json.damaged-", 0), 0u) << aside;
  // The date differs on each run, so only its length is compared.
  EXPECT_EQ(aside.size(), std::string("prefs.json.damaged-20250101T120000Z").size()) << aside;
  EXPECT_EQ(ReadFile(_dir / aside), c.content);

  auto warnings = LinesAt(LogLevel::Warning);
  // Checked against all captured lines as well as the warnings, so that nothing is logged at
  // another level either.
  ASSERT_EQ(Log::Captured().size(), 1u);
  ASSERT_EQ(warnings.size(), 1u);
  const std::string& line = warnings[0].text;
  EXPECT_NE(line.find(_file), std::string::npos) << line;
  EXPECT_NE(line.find(aside), std::string::npos) << line;
  EXPECT_NE(line.find(c.reasonFragment), std::string::npos) << line;
  // The reason is meant for people: the JSON library's own exception label must not show through.
  EXPECT_EQ(line.find("json.exception"), std::string::npos) << line;

  // The store still works and saves a fresh file next to the set-aside one.
  store.SetInt("Stars", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(FolderEntries().size(), 2u);
  PreferenceStore reloaded;
  EXPECT_TRUE(reloaded.Open(_file));
  EXPECT_EQ(reloaded.GetInt("Stars"), 1);
}

// 64 characters long. The Truncated case keeps the first 32, which end right after "Stars": with
// its value missing.
const std::string VALID = R"({"version": 1, "ints": {"Stars": 3}, "strings": {"Name": "Ada"}})";

// The first three cases fail to parse. The others are valid JSON with the wrong content, such as
// 5000000000, which is above the int limit of 2147483647, or one key found in two sections. A
// newer version number is refused in the same way, so such a file is set aside and not overwritten
// by the next Save.
INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, DamagedFile,
    ::testing::Values(
        DamagedCase{"NotJson", "hello there", "syntax error"},
        DamagedCase{"Truncated", VALID.substr(0, VALID.size() / 2), "syntax error"},
        DamagedCase{"Empty", "", "syntax error"},
        DamagedCase{"TopLevelArray", "[1, 2, 3]", "the top level is not an object"},
        DamagedCase{"SectionNotObject", R"({"ints": [1]})", "\"ints\" is not an object"},
        DamagedCase{"IntIsText", R"({"ints": {"Stars": "three"}})", "\"Stars\" in \"ints\""},
        DamagedCase{"IntOutOfRange", R"({"ints": {"Stars": 5000000000}})", "\"Stars\" in \"ints\""},
        DamagedCase{"FloatIsNull", R"({"floats": {"Volume": null}})", "\"Volume\" in \"floats\""},
        DamagedCase{"StringIsNumber", R"({"strings": {"Name": 4}})", "\"Name\" in \"strings\""},
        DamagedCase{"KeyWithTwoTypes", R"({"ints": {"K": 1}, "strings": {"K": "x"}})",
                    "key \"K\" has more than one type"},
        DamagedCase{"NewerVersion", R"({"version": 2, "ints": {}})", "unsupported version 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, AFileWrittenByHandWithoutVersionIsAccepted) {
  // Neither the missing version nor the unknown key "other", which is not even an object, counts
  // as damage.
  WriteFile(R"({"ints": {"Stars": 3}, "floats": {"Volume": 1}, "other": true})");
  PreferenceStore store;
  EXPECT_TRUE(store.Open(_file));
  EXPECT_EQ(store.GetInt("Stars"), 3);
  EXPECT_EQ(store.GetFloat("Volume"), 1.0f);  // "1" in the floats section is still a float
  EXPECT_TRUE(Log::Captured().empty());
}

// prepare sets up the obstacle inside the fresh folder, and file is the target relative to that
// folder. prepare is a plain function pointer, so its lambdas cannot capture anything.
struct UnwritableCase {
  const char* name;
  void (*prepare)(const fs::path& dir);
  const char* file;
};

class UnwritableTarget : public PreferenceStoreTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTarget, SaveReportsFailureAndLeavesNoTemporaryFile) {
  GetParam().prepare(_dir);
  const std::string target = (_dir / GetParam().file).string();
  // Listed after prepare but before Open, so the comparison at the end covers both calls: Open
  // must not set anything aside here, and Save must leave nothing behind.
  auto before = FolderEntries();

  PreferenceStore store;
  // The result is ignored on purpose, since opening may fail for some of these targets. The store
  // must still remember the path, because the error from Save names it.
  store.Open(target);
  Log::BeginCapture();
  store.SetInt("Stars", 3);
  EXPECT_FALSE(store.Save());

  auto errors = LinesAt(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find("Could not save preferences to " + target), std::string::npos)
      << errors[0].text;
  EXPECT_EQ(FolderEntries(), before);
  EXPECT_EQ(store.GetInt("Stars"), 3);  // the values stay in memory for a later try
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, UnwritableTarget,
    ::testing::Values(
        // The folder is really a file: no temporary file can be created.
        UnwritableCase{"FolderIsAFile", [](const fs::path& dir) { std::ofstream(dir / "blocker") << "x"; },
                       "blocker/prefs.json"},
        UnwritableCase{"FolderMissing", [](const fs::path&) {}, "gone/prefs.json"},
        // The target is a folder: the temporary file is written but cannot replace it.
        UnwritableCase{"TargetIsAFolder",
                       [](const fs::path& dir) { fs::create_directories(dir / "prefs.json" / "inside"); },
                       "prefs.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, ValuesJsonCannotHoldAreNeverWritten) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(_file));
  store.SetFloat("Volume", 0.5f);
  store.SetFloat("Volume", std::nanf(""));
  store.SetFloat("Speed", INFINITY);
  // The refused NaN leaves the earlier 0.5 in place, and the refused infinity creates no key. Each
  // gives one warning, two in all.
  EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
  EXPECT_FALSE(store.HasKey("Speed"));
  EXPECT_EQ(LinesAt(LogLevel::Warning).size(), 2u);

  // The length is given, so the string is exactly "ok" and two bytes that cannot occur in UTF-8.
  // Save must cope with them and still write a file that opens; only the readable start is
  // checked, not what becomes of the rest.
  store.SetString("Bytes", std::string("ok\xff\xfe", 4));  // not UTF-8
  ASSERT_TRUE(store.Save());
  PreferenceStore loaded;
  EXPECT_TRUE(loaded.Open(_file));
  EXPECT_EQ(loaded.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(loaded.GetString("Bytes").substr(0, 2), "ok");
}

TEST_F(PreferenceStoreTest, StoreWithoutFileKeepsValuesInMemory) {
  PreferenceStore store;
  store.SetInt("Stars", 2);
  // Without a path there is nothing to write, and that counts as success, so callers need no
  // special case.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetInt("Stars"), 2);
  EXPECT_EQ(store.GetPath(), "");
  EXPECT_TRUE(FolderEntries().empty());
}

TEST(PreferenceStoreMain, ALentStoreReplacesTheBuiltInUntilReset) {
  PreferenceStore& builtin = PreferenceStore::Main();
  PreferenceStore lent;
  // Main hands out the lent object itself, not a copy. It must be reset before lent goes out of
  // scope, or later callers in this process would get a dangling reference.
  PreferenceStore::SetMain(&lent);
  EXPECT_EQ(&PreferenceStore::Main(), &lent);
  PreferenceStore::Main().SetInt("OnlyInLent", 1);
  PreferenceStore::SetMain(nullptr);
  EXPECT_EQ(&PreferenceStore::Main(), &builtin);
  EXPECT_FALSE(PreferenceStore::Main().HasKey("OnlyInLent"));
  EXPECT_TRUE(lent.HasKey("OnlyInLent"));
}

}  // namespace
