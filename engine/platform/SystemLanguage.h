// The device's language as an English name ("Spanish"), from SDL's preferred locales or the
// POSIX locale variables, with a command-line override; which texts to show is the app's choice.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Environment.h"

namespace engine {

/// Tells the game which language the device speaks, as an English language name.
class SystemLanguage {
 public:
  /// The name returned when the language is not known.
  static constexpr const char* UNKNOWN = "Unknown";

  /// The language of the device: the override when set, else the first known language of SDL's
  /// preferred locales, else of LC_ALL / LC_MESSAGES / LANG; "Unknown" when none is known.
  static std::string Get();
  /// Forces the language (`--lang`): an English name ("german") or a locale ("de_AT"); "" clears.
  /// False, and no override, when the language is not known.
  static bool SetOverride(std::string_view nameOrLocale);
  /// The override, or "" when none is set.
  static std::string GetOverride();

  /// The English name of a locale's language: "es_ES.UTF-8" -> "Spanish", "pt-BR" ->
  /// "Portuguese"; "Unknown" for "C", "" and unknown languages.
  static std::string FromLocale(std::string_view locale);
  /// The canonical spelling of an English language name ("SPANISH" -> "Spanish"), or "Unknown".
  static std::string FromName(std::string_view name);
  /// The language Get would report for these preferred locales and this environment.
  static std::string Detect(const std::vector<std::string>& preferredLocales, const Environment& env);
  /// SDL's preferred locales as "ll_CC" texts, most preferred first (empty if SDL has none).
  static std::vector<std::string> GetPreferredLocales();
};

}  // namespace engine
