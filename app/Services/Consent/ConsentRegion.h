// Which region the device is in, from the settings or its locale, and whether that region's law
// requires consent before ad data is used (the European Economic Area).
#pragma once
#include <string>
#include <string_view>

namespace Korrin::Consent {

struct ConsentRegion {
  /// True for the countries of the European Economic Area (ISO 3166 alpha-2, upper case).
  static bool IsEea(std::string_view country);
  /// The country of a locale ("de_AT.UTF-8" -> "AT", "pt-BR" -> "BR"); "" when it names none.
  static std::string CountryOfLocale(std::string_view locale);
  /// The device's country from its preferred locales, then the locale variables; "" if unknown.
  static std::string DeviceRegion();
};

}  // namespace Korrin::Consent
