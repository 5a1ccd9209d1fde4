/*
 * Checks the JSON form of the pacing table and how a remote table is laid over the authored one,
 * without booting a host. Parse either yields a whole table or yields nothing and explains why in
 * its error argument. LoadRemote applies a table row by row by event only after the entire text
 * has been accepted, so a refused text changes nothing.
 */
#include <gtest/gtest.h>

#include "Scenes/ServicePrefabs.h"
#include "Services/Ads/EventsTimesToShowAds.h"
#include "Services/Ads/ListEventsAds.h"
#include "engine/core/Log.h"

using namespace Korrin::Ads;

namespace {

// Silences the log echo and records lines for the lifetime of the object. Restoring both in the
// destructor also covers a test that leaves early through an ASSERT.
struct LogCapture {
  LogCapture() {
    engine::Log::SetEcho(false);
    engine::Log::BeginCapture();
  }
  ~LogCapture() {
    engine::Log::EndCapture();
    engine::Log::SetEcho(true);
  }
  // Counts every line above or beside Info, so an error counts as a warning here.
  size_t Warnings() const {
    size_t n = 0;
    for (const auto& l : engine::Log::Captured()) n += l.level != engine::LogLevel::Info ? 1 : 0;
    return n;
  }
};

}  // namespace

// Event number 16 must map to GiftsCongratulations, 1000 is the largest count accepted, and the
// unknown "Note" field is ignored. Parsing the written text again proves that nothing is lost on
// the way out.
TEST(ListEventsAds, ReadsTheRemoteFormatAndWritesItBack) {
  std::string error;
  auto t = ListEventsAds::Parse(
      R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":3,"TimesToShowBanner":0},
                             {"EventType":16,"TimesToShowInterstittial":0,"TimesToShowBanner":1000,"Note":"x"}]})",
      error);
  ASSERT_TRUE(t) << error;
  ASSERT_EQ(t->EventsFrequency.size(), 2u);
  EXPECT_EQ(t->EventsFrequency[1], (EventAds{EventsToShowAds::GiftsCongratulations, 0, 1000}));
  auto again = ListEventsAds::Parse(t->ToJson(), error);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->EventsFrequency, t->EventsFrequency);
}

// One bad row refuses the whole table. Each case pairs a text with a fragment of the error it must
// give, so a text refused for the wrong reason fails too.
TEST(ListEventsAds, RefusesEveryTableThatIsNotWhollyValid) {
  const std::string row = R"({"EventType":0,"TimesToShowInterstittial":3,"TimesToShowBanner":0})";
  // The limits are probed just outside: event 17 is one past the last and 1001 one above the
  // highest count. The twenty-digit number is 2^64 - 1, which would turn into -1 if it were forced
  // into a signed 64-bit value. The 70000 spaces must fail on length, before the missing key is
  // noticed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not valid JSON"},
      {"{\"EventsFrequency\":[", "not valid JSON"},
      {"[]", "no \"EventsFrequency\""},
      {R"({"EventsFrequency":{}})", "no \"EventsFrequency\""},
      {R"({"EventsFrequency":[3]})", "not an object"},
      {R"({"EventsFrequency":[{"EventType":"0","TimesToShowInterstittial":3,"TimesToShowBanner":0}]})",
       "whole number"},
      {R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":3.5,"TimesToShowBanner":0}]})",
       "whole number"},
      {R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":true,"TimesToShowBanner":0}]})",
       "whole number"},
      {R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":3}]})", "missing"},
      {R"({"EventsFrequency":[{"EventType":17,"TimesToShowInterstittial":3,"TimesToShowBanner":0}]})",
       "out of range"},
      {R"({"EventsFrequency":[{"EventType":-1,"TimesToShowInterstittial":3,"TimesToShowBanner":0}]})",
       "out of range"},
      {R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":-2,"TimesToShowBanner":0}]})",
       "out of range"},
      {R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":1001,"TimesToShowBanner":0}]})",
       "out of range"},
      {R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":18446744073709551615,"TimesToShowBanner":0}]})",
       "out of range"},
      {"{\"EventsFrequency\":[" + row + "," + row + "]}", "appears twice"},
      {std::string(70000, ' ') + "{}", "longer than"},
  };
  for (const auto& [text, why] : cases) {
    std::string error;
    // Only the first 80 characters go into the failure message, because one case is 70000 long.
    EXPECT_FALSE(ListEventsAds::Parse(text, error)) << text.substr(0, 80);
    EXPECT_NE(error.find(why), std::string::npos) << text.substr(0, 80) << " -> " << error;
  }
}

TEST(EventsTimesToShowAds, ABadRemoteTableLeavesTheAuthoredOneAndLogsOneLine) {
  LogCapture capture;
  auto table = EventsTimesToShowAds::Authored(Merrowind::ServicePrefabs::AuthoredAdsTable());
  // A copy, so that it still holds the authored rows when the table is compared after each refused
  // text.
  const auto before = table.DictionaryEventAds;
  for (const char* bad :
       {"not json",
        R"({"EventsFrequency":[{"EventType":99,"TimesToShowInterstittial":1,"TimesToShowBanner":1}]})"}) {
    // Restarting the capture makes the expected single warning apply to each bad text separately;
    // otherwise the second text would be judged with the first one's line included.
    engine::Log::BeginCapture();
    EXPECT_FALSE(table.LoadRemote(bad));
    EXPECT_EQ(table.DictionaryEventAds, before);
    EXPECT_EQ(capture.Warnings(), 1u);
  }
}

TEST(EventsTimesToShowAds, ARemoteTableReplacesTheRowsItNamesAndKeepsTheOthers) {
  auto table = EventsTimesToShowAds::Authored(Merrowind::ServicePrefabs::AuthoredAdsTable());
  // Copied by value before the remote load, since the row in the table could change underneath a
  // pointer.
  const EventAds maze = *table.Find(EventsToShowAds::LaberintosWin);
  ASSERT_TRUE(table.LoadRemote(
      R"({"EventsFrequency":[{"EventType":0,"TimesToShowInterstittial":5,"TimesToShowBanner":0}]})"));
  // Row 0 is OpenScene, the one event the remote text names, so its cycle becomes 5 while the maze
  // row keeps its authored values.
  EXPECT_EQ(*table.Find(EventsToShowAds::OpenScene), (EventAds{EventsToShowAds::OpenScene, 5, 0}));
  EXPECT_EQ(*table.Find(EventsToShowAds::LaberintosWin), maze);
}

TEST(EventsTimesToShowAds, TheAuthoredTableHasARowForEveryEventAndItsJsonIsTheDefault) {
  auto table = EventsTimesToShowAds::Authored(Merrowind::ServicePrefabs::AuthoredAdsTable());
  // The upper bound is inclusive, so a new event must get an authored row as well as a raised last
  // value.
  for (int e = 0; e <= EVENTS_TO_SHOW_ADS_LAST; ++e) {
    EXPECT_NE(table.Find(static_cast<EventsToShowAds>(e)), nullptr) << e;
  }
  std::string error;
  auto parsed = ListEventsAds::Parse(table._jsonDefaultString, error);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->EventsFrequency, table.EventsToShowAdsGroup.EventsFrequency);
}
