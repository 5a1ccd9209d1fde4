/*
 * Builds the texts that name the spoken clips and the resource path each one is found under.
 */
#include "Games/SumaResta/Scripts/Sound/SpokenClips.h"

namespace Merrowind {

std::string SpokenClips::ClipPath(const std::string& language, const std::string& name) {
  return std::string(FOLDER) + language + "/" + name;
}

std::vector<std::string> SpokenClips::Letters(const std::string& language) {
  std::vector<std::string> letters;
  for (char c = 'A'; c <= 'Z'; ++c) {
    letters.emplace_back(1, c);
    // Ñ takes two bytes in UTF-8, so the char loop cannot reach it; Spanish gets 27 entries,
    // others 26.
    if (c == 'N' && language == SPANISH) letters.emplace_back("\xC3\x91");  // Ñ
  }
  return letters;
}

std::vector<std::string> SpokenClips::Numbers() {
  std::vector<std::string> numbers;
  for (int i = 1; i <= MAX_NUMBER; ++i) numbers.push_back(std::to_string(i));
  return numbers;
}

}  // namespace Merrowind
