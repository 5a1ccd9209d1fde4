#include <gtest/gtest.h>

#include "Services/RemoteConfig/ServicesSettings.h"

using Korrin::RemoteConfig::ConsentRule;
using Korrin::RemoteConfig::ServicesSettings;

TEST(ServicesSettings, OnlyHttpHttpsAndFileAddressesAreAccepted) {
  const std::vector<std::pair<std::string, bool>> cases = {{"https://config.example/app.json", true},
                                                           {"HTTP://config.example", true},
                                                           {"file:///tmp/config.json", true},
                                                           {"ftp://config.example/app.json", false},
                                                           {"javascript:alert(1)", false},
                                                           {"https:///nohost", false},
                                                           {"https://a b", false},
                                                           {"https://a\nb", false},
                                                           {"file://host/x", false},
                                                           {"", false},
                                                           {"https://" + std::string(3000, 'a'), false}};
  for (const auto& [url, ok] : cases) EXPECT_EQ(ServicesSettings::IsAllowedUrl(url), ok) << url;
  EXPECT_FALSE(ServicesSettings::IsAllowedUrl("file:///tmp/x", false));  // the analytics endpoint
}

TEST(ServicesSettings, LogsShowTheHostButNoPathQueryOrCredentials) {
  EXPECT_EQ(ServicesSettings::RedactUrl("https://user:secret@cfg.example:8443/v1/app.json?key=abc"),
            "https://cfg.example:8443");
  EXPECT_EQ(ServicesSettings::RedactUrl("file:///home/me/config.json"), "file://");
}

TEST(ServicesSettings, BadValuesKeepTheirDefaultsAndAreAllReported) {
  std::vector<std::string> problems;
  auto s = ServicesSettings::Parse(R"({"remoteConfigUrl":"ftp://x/y","remoteConfigTimeoutSeconds":3600,
      "analyticsEndpoint":"file:///tmp/events","adLoadFailRate":"lots","consentRequired":"maybe",
      "region":"Germany","testDeviceIds":["33BE2250B43518CCDA7DE426D04EE231","short"],
      "privacyPolicyUrl":"mailto:x@y"})",
                                   problems);
  EXPECT_EQ(s.RemoteConfigUrl, "");
  EXPECT_FLOAT_EQ(s.RemoteConfigTimeoutSeconds,
                  ServicesSettings::MAX_TIMEOUT_SECONDS);  // clamped, not refused
  EXPECT_EQ(s.AnalyticsEndpoint, "");
  EXPECT_FLOAT_EQ(s.AdLoadFailRate, 0.0f);
  EXPECT_EQ(s.Consent, ConsentRule::ByRegion);
  EXPECT_EQ(s.Region, "");
  EXPECT_EQ(s.TestDeviceIds, std::vector<std::string>{"33BE2250B43518CCDA7DE426D04EE231"});
  EXPECT_EQ(s.PrivacyPolicyUrl, ServicesSettings{}.PrivacyPolicyUrl);
  EXPECT_EQ(problems.size(), 7u);
}

TEST(ServicesSettings, GoodValuesAreRead) {
  std::vector<std::string> problems;
  auto s = ServicesSettings::Parse(R"({"remoteConfigUrl":"https://cfg.example/a.json","adLoadFailRate":0.3,
      "adLoadSeconds":0.2,"consentRequired":"always","region":"de","adsTesting":true,"consentDebug":true})",
                                   problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.RemoteConfigUrl, "https://cfg.example/a.json");
  EXPECT_FLOAT_EQ(s.AdLoadFailRate, 0.3f);
  EXPECT_EQ(s.Consent, ConsentRule::Always);
  EXPECT_EQ(s.Region, "DE");
  EXPECT_TRUE(s.AdsTesting && s.ConsentDebug);
  EXPECT_FALSE(ServicesSettings::Parse("[1,2]", problems).AdsTesting);
}
