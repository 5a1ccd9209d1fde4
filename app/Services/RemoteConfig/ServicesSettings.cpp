/*
 * Turns the settings file into a ServicesSettings in which whatever is missing or wrong keeps its
 * default. Parse judges the keys one by one and collects a text for each problem, so one bad entry
 * does not cost the others; Load then joins those texts into a single warning. Current prefers an
 * override and otherwise reads the file anew on each call. The address helpers also serve the
 * transfer code, for its own check and for log texts.
 */
#include "Services/RemoteConfig/ServicesSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace Korrin::RemoteConfig {
namespace {

// Borrowed, not owned: the object must stay alive until the override is replaced or set back to
// null.
const ServicesSettings* g_override = nullptr;
constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;
constexpr size_t MAX_URL_BYTES = 2048;

std::string Lower(std::string s) {
  // The unsigned char matters, since tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Also used for the fail rate, which is no time. A number out of range is pulled to the nearest
// limit without a problem entry, so a rate of 1.5 becomes 1.0; a value of another type is reported
// and the fallback kept.
float ClampedSeconds(const nlohmann::json& j, const char* key, float fallback, float low, float high,
                     std::vector<std::string>& problems) {
  if (!j.contains(key)) return fallback;
  const auto& v = j[key];
  if (!v.is_number() || !std::isfinite(v.get<double>())) {
    problems.push_back(std::string(key) + " is not a number");
    return fallback;
  }
  return std::clamp(v.get<float>(), low, high);
}

std::string Url(const nlohmann::json& j, const char* key, bool allowFile,
                std::vector<std::string>& problems) {
  if (!j.contains(key)) return {};
  const auto& v = j[key];
  if (!v.is_string()) {
    problems.push_back(std::string(key) + " is not a text");
    return {};
  }
  std::string url = v.get<std::string>();
  // An empty text means "not set", the same as a missing key, and is not reported.
  if (url.empty()) return {};
  if (!ServicesSettings::IsAllowedUrl(url, allowFile)) {
    problems.push_back(std::string(key) + " is not an allowed address");
    return {};
  }
  return url;
}

}  // namespace

bool ServicesSettings::IsAllowedUrl(const std::string& url, bool allowFile) {
  if (url.empty() || url.size() > MAX_URL_BYTES) return false;
  for (unsigned char c : url) {
    // Refuses spaces, line breaks and other control characters anywhere in the address; bytes
    // above 0x7f pass.
    if (c <= 0x20 || c == 0x7f) return false;
  }
  const std::string lower = Lower(url.substr(0, std::min<size_t>(url.size(), 8)));
  if (lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0) {
    const size_t start = url.find("://") + 3;
    return start < url.size() && url[start] != '/';  // a host is needed
  }
  // The third slash means that no host is named, so a file address with a server name is refused.
  return allowFile && lower.rfind("file:///", 0) == 0;
}

// Keeps the scheme, host and port, and drops the path, query, fragment and user part, which may
// hold secrets. With "u:p@h:80/x" after the scheme, "h:80" remains.
std::string ServicesSettings::RedactUrl(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return "(no address)";
  size_t hostStart = scheme + 3;
  // A query or fragment can follow the host without a slash, so those marks end it too.
  size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string host =
      url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  if (size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);  // no credentials
  return Lower(url.substr(0, scheme)) + "://" + host;
}

// Takes upper-case and lower-case digits alike.
bool ServicesSettings::IsDeviceId(const std::string& id) {
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

ServicesSettings ServicesSettings::Parse(const std::string& text, std::vector<std::string>& problems) {
  ServicesSettings s;
  // Measured before parsing: 65536 bytes are still accepted. This and a text that is no JSON
  // object are the two cases that give up every key.
  if (text.size() > MAX_SETTINGS_BYTES) {
    problems.push_back("the file is too large");
    return s;
  }
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problems.push_back("the file is not a JSON object");
    return s;
  }
  s.RemoteConfigUrl = Url(j, "remoteConfigUrl", true, problems);
  s.AnalyticsEndpoint = Url(j, "analyticsEndpoint", false, problems);
  // The field's initial value is passed as the fallback, so the defaults stay defined in one
  // place, the struct.
  s.RemoteConfigTimeoutSeconds = ClampedSeconds(j, "remoteConfigTimeoutSeconds", s.RemoteConfigTimeoutSeconds,
                                                MIN_TIMEOUT_SECONDS, MAX_TIMEOUT_SECONDS, problems);
  s.AnalyticsTimeoutSeconds = ClampedSeconds(j, "analyticsTimeoutSeconds", s.AnalyticsTimeoutSeconds,
                                             MIN_TIMEOUT_SECONDS, MAX_TIMEOUT_SECONDS, problems);
  s.AdLoadFailRate = ClampedSeconds(j, "adLoadFailRate", s.AdLoadFailRate, 0.0f, 1.0f, problems);
  s.AdLoadSeconds = ClampedSeconds(j, "adLoadSeconds", s.AdLoadSeconds, 0.0f, 10.0f, problems);
  // Pairs each key with the address of its field, so that one loop checks both; another switch
  // needs just another pair. The numbers 0 and 1 are not accepted as booleans here.
  for (auto [key, field] :
       {std::pair{"adsTesting", &s.AdsTesting}, std::pair{"consentDebug", &s.ConsentDebug}}) {
    if (!j.contains(key)) continue;
    if (j[key].is_boolean()) {
      *field = j[key].get<bool>();
    } else {
      problems.push_back(std::string(key) + " is not true or false");
    }
  }
  if (j.contains("consentRequired")) {
    const auto& v = j["consentRequired"];
    // A value that is not a text becomes "" and so falls through to the problem entry. Case is
    // ignored, and "region" means the same as "auto".
    const std::string rule = v.is_string() ? Lower(v.get<std::string>()) : "";
    if (rule == "auto" || rule == "region") {
      s.Consent = ConsentRule::ByRegion;
    } else if (rule == "always") {
      s.Consent = ConsentRule::Always;
    } else if (rule == "never") {
      s.Consent = ConsentRule::Never;
    } else {
      problems.push_back("consentRequired is not \"auto\", \"always\" or \"never\"");
    }
  }
  if (j.contains("region")) {
    const auto& v = j["region"];
    std::string region = v.is_string() ? v.get<std::string>() : "";
    // The length is tested first, which makes reading both characters valid. Just the form is
    // checked, not whether such a country exists: "de" is stored as "DE" and "xx" as "XX".
    if (region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) &&
        std::isalpha(static_cast<unsigned char>(region[1]))) {
      std::transform(region.begin(), region.end(), region.begin(),
                     [](unsigned char c) { return std::toupper(c); });
      s.Region = region;
    } else {
      problems.push_back("region is not a two-letter country code");
    }
  }
  if (j.contains("privacyPolicyUrl")) {
    const auto& v = j["privacyPolicyUrl"];
    // Unlike the addresses read through Url, an empty text is reported here as a problem.
    if (v.is_string() && IsAllowedUrl(v.get<std::string>(), false)) {
      s.PrivacyPolicyUrl = v.get<std::string>();
    } else {
      problems.push_back("privacyPolicyUrl is not an http or https address");
    }
  }
  if (j.contains("testDeviceIds")) {
    const auto& v = j["testDeviceIds"];
    if (!v.is_array()) {
      problems.push_back("testDeviceIds is not a list");
    } else {
      for (const auto& id : v) {
        if (id.is_string() && IsDeviceId(id.get<std::string>())) {
          // Valid ids beyond the 64th are left out without a problem entry, while a malformed one
          // is reported and the rest of the list is still read.
          if (s.TestDeviceIds.size() < 64) s.TestDeviceIds.push_back(id.get<std::string>());
        } else {
          problems.push_back("testDeviceIds holds an entry that is not 32 hexadecimal digits");
        }
      }
    }
  }
  return s;
}

ServicesSettings ServicesSettings::Load() {
  const std::string path = engine::Paths::Main().GetDataFolder() + "/" + FILE_NAME;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};  // no file: every service runs on its defaults
  std::ostringstream text;
  // An empty file gives an empty text, which Parse reports as not being a JSON object; a missing
  // file returned earlier without a warning.
  text << in.rdbuf();
  std::vector<std::string> problems;
  ServicesSettings s = Parse(text.str(), problems);
  if (!problems.empty()) {
    std::string line = std::string("Services settings (") + FILE_NAME + "): ";
    // The separator is skipped before the first entry, so two problems read "a; b".
    for (size_t i = 0; i < problems.size(); ++i) line += (i ? "; " : "") + problems[i];
    engine::Log::Warning(line + "; those values keep their defaults");
  }
  return s;
}

// Returns a copy, so a caller's settings do not change when the file or the override does later.
ServicesSettings ServicesSettings::Current() { return g_override ? *g_override : Load(); }

void ServicesSettings::SetOverride(const ServicesSettings* settings) { g_override = settings; }

}  // namespace Korrin::RemoteConfig
