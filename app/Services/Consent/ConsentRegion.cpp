/*
 * Finds a two-letter country code in locale strings and checks codes against a fixed list.
 * DeviceRegion tries the preferred locales in order, then the environment variables, and takes the
 * first that names a country. An empty result means unknown, which LocalConsentService treats like
 * an EEA country.
 */
#include "Services/Consent/ConsentRegion.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/Environment.h"
#include "engine/platform/SystemLanguage.h"

namespace Korrin::Consent {

// The match is exact and case-sensitive, which is why CountryOfLocale returns upper case.
bool ConsentRegion::IsEea(std::string_view country) {
  static constexpr std::array<std::string_view, 30> EEA = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
      "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
  return std::find(EEA.begin(), EEA.end(), country) != EEA.end();
}

std::string ConsentRegion::CountryOfLocale(std::string_view locale) {
  // Cuts off encoding and modifier, so "de_AT.UTF-8" becomes "de_AT"; without either, npos keeps
  // the whole string.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Subtags after the language: a script ("Hans") may come first, the country is two letters.
  size_t pos = locale.find_first_of("_-");
  // For "zh-Hans-CN" the first tag, "Hans", is too long and is passed over, and the second gives
  // "CN". A plain "en" has no separator, so the loop is skipped.
  while (pos != std::string_view::npos) {
    const size_t next = locale.find_first_of("_-", pos + 1);
    std::string_view tag =
        locale.substr(pos + 1, next == std::string_view::npos ? std::string_view::npos : next - pos - 1);
    if (tag.size() == 2 && std::isalpha(static_cast<unsigned char>(tag[0])) &&
        std::isalpha(static_cast<unsigned char>(tag[1]))) {
      std::string out(tag);
      std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
      return out;
    }
    pos = next;
  }
  return {};
}

std::string ConsentRegion::DeviceRegion() {
  for (const auto& locale : engine::SystemLanguage::GetPreferredLocales()) {
    if (std::string c = CountryOfLocale(locale); !c.empty()) return c;
  }
  const engine::Environment env = engine::Environment::Process();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string c = CountryOfLocale(env.Get(name)); !c.empty()) return c;
  }
  return {};
}

}  // namespace Korrin::Consent
