#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"

using engine::Environment;
using engine::Log;
using engine::SystemLanguage;

namespace {

TEST(SystemLanguage, LocaleTextsMapToEnglishNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"es_ES.UTF-8", "Spanish"},
      {"pt-BR", "Portuguese"},
      {"fr", "French"},
      {"C", "Unknown"},
      {"", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},
      {"en_US", "English"},
      {"de_DE@euro", "German"},
      {"it_IT.ISO-8859-1", "Italian"},
      {"EN-gb", "English"},
      {"zh_Hant_TW", "Chinese"},
      {"nb_NO", "Norwegian"},
      {"fil_PH", "Filipino"},
      {"iw_IL", "Hebrew"},
      {"ja", "Japanese"},
      {"ru_RU.KOI8-R", "Russian"},
      {"nl_BE", "Dutch"},
      {"xx_YY", "Unknown"},
      {"e", "Unknown"},
      {"english", "Unknown"},
      {"e1_US", "Unknown"},
      {"_ES", "Unknown"},
      {"es\xC3\xB1", "Unknown"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(SystemLanguage::FromLocale(locale), name) << '"' << locale << '"';
  }
}

TEST(SystemLanguage, EnglishNamesAreReadWithoutCase) {
  EXPECT_EQ(SystemLanguage::FromName("spanish"), "Spanish");
  EXPECT_EQ(SystemLanguage::FromName("PORTUGUESE"), "Portuguese");
  EXPECT_EQ(SystemLanguage::FromName("Klingon"), "Unknown");
  EXPECT_EQ(SystemLanguage::FromName("es"), "Unknown");  // a code is not a name
}

TEST(SystemLanguage, PreferredLocalesComeFirstThenThePosixVariablesInOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> preferred;
    std::map<std::string, std::string> env;
    const char* expected;
  } cases[] = {
      {"first known preferred locale", {"C", "xx_XX", "de_DE", "fr_FR"}, {{"LANG", "es_ES"}}, "German"},
      {"LC_ALL beats the others", {}, {{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "it"}, {"LANG", "es"}}, "French"},
      {"LC_MESSAGES beats LANG", {}, {{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "Italian"},
      {"LANG alone", {}, {{"LANG", "pt_BR.UTF-8"}}, "Portuguese"},
      {"empty variables are unset", {}, {{"LC_ALL", ""}, {"LANG", "es_MX"}}, "Spanish"},
      {"a C locale decides", {}, {{"LC_ALL", "C"}, {"LANG", "es_ES"}}, "Unknown"},
      {"no preferred locale known", {"tlh"}, {{"LANG", "en_GB"}}, "English"},
      {"nothing at all", {}, {}, "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemLanguage::Detect(c.preferred, Environment::Fixed(c.env)), c.expected) << c.name;
  }
}

class SystemLanguageOverride : public ::testing::Test {
 protected:
  void SetUp() override { Log::BeginCapture(); }
  void TearDown() override {
    SystemLanguage::SetOverride("");
    Log::EndCapture();
  }
};

TEST_F(SystemLanguageOverride, WinsOverTheDeviceUntilCleared) {
  const std::string device = SystemLanguage::Get();
  std::string other = device == "Spanish" ? "German" : "Spanish";
  EXPECT_TRUE(SystemLanguage::SetOverride(other == "Spanish" ? "spanish" : "de_AT"));
  EXPECT_EQ(SystemLanguage::Get(), other);
  EXPECT_EQ(SystemLanguage::GetOverride(), other);
  EXPECT_TRUE(SystemLanguage::SetOverride(""));
  EXPECT_EQ(SystemLanguage::GetOverride(), "");
  EXPECT_EQ(SystemLanguage::Get(), device);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SystemLanguageOverride, UnknownLanguageIsRefusedWithAWarning) {
  ASSERT_TRUE(SystemLanguage::SetOverride("French"));
  EXPECT_FALSE(SystemLanguage::SetOverride("Klingon"));
  EXPECT_EQ(SystemLanguage::GetOverride(), "");
  EXPECT_TRUE(Log::Contains("Unknown language \"Klingon\"; using the system language"));
  // "Unknown" itself is a legal choice: it lets a run check the app's fallback language.
  EXPECT_TRUE(SystemLanguage::SetOverride("unknown"));
  EXPECT_EQ(SystemLanguage::Get(), "Unknown");
}

}  // namespace
