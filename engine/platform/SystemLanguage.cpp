/*
 * Finds the device's language by mapping locale codes to English names through one table. Get
 * returns the override if there is one; otherwise it gives SDL's preferred locales and the process
 * environment to Detect, which tries them in that order with FromLocale. SetOverride takes names
 * as well as locales, trying FromName before FromLocale. The override is the only state that
 * changes, and g_mutex guards it.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// ISO 639 codes (with the old "iw", "in" and "no" spellings) to English names.
constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"bn", "Bengali"},
    {"be", "Belarusian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},
    {"ga", "Irish"},      {"gl", "Galician"},   {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},
    {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},
    {"sw", "Swahili"},    {"ta", "Tamil"},      {"th", "Thai"},       {"tl", "Filipino"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::mutex g_mutex;
// Empty means no override; the text "Unknown" is a real one.
std::string g_override;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal reads as many characters from b as a
  // holds.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::string SystemLanguage::FromLocale(std::string_view locale) {
  // "ll[_-]CC[.charset][@modifier]": only the language part matters.
  size_t end = locale.find_first_of("_-.@");
  // Without a separator end is npos and the whole text is taken, so "C" fails the length check
  // below as too short and "POSIX" as too long.
  std::string code(locale.substr(0, end));
  if (code.size() < 2 || code.size() > 3) return UNKNOWN;
  for (char& c : code) {
    c = Lower(c);
    if (c < 'a' || c > 'z') return UNKNOWN;
  }
  for (const auto& [iso, name] : LANGUAGES) {
    if (iso == code) return std::string(name);
  }
  return UNKNOWN;
}

std::string SystemLanguage::FromName(std::string_view name) {
  if (EqualsIgnoringCase(name, UNKNOWN)) return UNKNOWN;
  for (const auto& entry : LANGUAGES) {
    if (EqualsIgnoringCase(entry.second, name)) return std::string(entry.second);
  }
  return UNKNOWN;
}

std::string SystemLanguage::Detect(const std::vector<std::string>& preferredLocales, const Environment& env) {
  for (const std::string& locale : preferredLocales) {
    std::string name = FromLocale(locale);
    // Locales the table does not know are passed over: "xx_XX" followed by "fr_FR" gives French.
    if (name != UNKNOWN) return name;
  }
  // POSIX order: the first variable that is set decides, even when it says "C".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = env.Get(variable);
    // With LC_ALL at "C" and LANG at "de_DE" the result is Unknown, since LANG is never reached.
    if (!value.empty()) return FromLocale(value);
  }
  return UNKNOWN;
}

std::vector<std::string> SystemLanguage::GetPreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  // SDL ends the list with an entry whose language is null, and an entry's country may be null
  // too.
  for (const SDL_Locale* l = list; l->language; ++l) {
    locales.push_back(l->country ? fmt::format("{}_{}", l->language, l->country) : l->language);
  }
  SDL_free(list);
  return locales;
}

std::string SystemLanguage::Get() {
  {
    std::lock_guard lock(g_mutex);
    // The lock covers just this copy; detection runs outside it, and afresh on each call made
    // without an override.
    if (!g_override.empty()) return g_override;
  }
  return Detect(GetPreferredLocales(), Environment::Process());
}

bool SystemLanguage::SetOverride(std::string_view nameOrLocale) {
  std::string name;
  if (!nameOrLocale.empty()) {
    name = FromName(nameOrLocale);
    // "de_AT" is not a name, so it is tried as a locale and gives German. The text "unknown" skips
    // both this and the refusal below, so it can force Unknown.
    if (name == UNKNOWN && !EqualsIgnoringCase(nameOrLocale, UNKNOWN)) name = FromLocale(nameOrLocale);
    if (name == UNKNOWN && !EqualsIgnoringCase(nameOrLocale, UNKNOWN)) {
      Log::Warning(fmt::format("Unknown language \"{}\"; using the system language", nameOrLocale));
      name.clear();
    }
  }
  std::lock_guard lock(g_mutex);
  // A refused text arrives here as an empty name, so it also removes an earlier override.
  g_override = name;
  return nameOrLocale.empty() || !name.empty();
}

std::string SystemLanguage::GetOverride() {
  std::lock_guard lock(g_mutex);
  return g_override;
}

}  // namespace engine
