// Where the services reach outside the app and how the local ad network and consent behave:
// read from "services.json" in the data folder. What each service does with them is its own.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Korrin::RemoteConfig {

/// When the consent form is needed: by the device's region, always, or never.
enum class ConsentRule { ByRegion, Always, Never };

struct ServicesSettings {
  /// The file name inside the data folder.
  static constexpr const char* FILE_NAME = "services.json";
  static constexpr float MIN_TIMEOUT_SECONDS = 1.0f;
  static constexpr float MAX_TIMEOUT_SECONDS = 30.0f;

  /// Address of the remote configuration (http, https or file); "" = none, the defaults stay.
  std::string RemoteConfigUrl;
  /// Seconds one fetch may take before it is dropped (1..30).
  float RemoteConfigTimeoutSeconds = 8.0f;
  /// Address analytics events are posted to (http or https); "" = only the local file.
  std::string AnalyticsEndpoint;
  /// Seconds one analytics post may take (1..30).
  float AnalyticsTimeoutSeconds = 5.0f;
  /// Share of house-ad loads that fail on purpose (0..1).
  float AdLoadFailRate = 0.0f;
  /// Seconds a house-ad load takes (0..10).
  float AdLoadSeconds = 0.5f;
  /// Serve the networks' test units instead of the configured ones.
  bool AdsTesting = false;
  ConsentRule Consent = ConsentRule::ByRegion;
  /// ISO 3166 country code that replaces the device's region; "" = the device's.
  std::string Region;
  /// Forget the stored consent answer at every check (for trying the form).
  bool ConsentDebug = false;
  /// The privacy policy the consent form links to.
  std::string PrivacyPolicyUrl = "https://pandelby.app/privacy";
  /// Test devices (32 hexadecimal digits each); invalid entries are dropped.
  std::vector<std::string> TestDeviceIds;

  /// The settings of the data folder's file; defaults (with one logged line) when it is
  /// missing, damaged or holds unusable values.
  static ServicesSettings Load();
  /// Parses a settings text; each bad value keeps its default and adds a line to problems.
  static ServicesSettings Parse(const std::string& text, std::vector<std::string>& problems);
  /// The settings the services use: the lent ones, else Load().
  static ServicesSettings Current();
  /// Lends settings that Current() returns until the next call; nullptr goes back to the file.
  static void SetOverride(const ServicesSettings* settings);

  /// True for an http, https or file address without spaces or control characters.
  static bool IsAllowedUrl(const std::string& url, bool allowFile = true);
  /// The address without path, query or credentials ("https://host"), safe to write to a log.
  static std::string RedactUrl(const std::string& url);
  /// True for 32 hexadecimal digits.
  static bool IsDeviceId(const std::string& id);
};

}  // namespace Korrin::RemoteConfig
