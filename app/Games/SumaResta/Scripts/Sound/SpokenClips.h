// Where the learning games' spoken letters and numbers live and which ones a language has:
// one clip per language and value text, made at build time by the sound pipeline.
#pragma once
#include <string>
#include <vector>

namespace Merrowind {

struct SpokenClips {
  /// The resource folder of the spoken letters and numbers (ends in a slash).
  static constexpr const char* FOLDER = "SoundLocalization/NumerosLetras/";
  /// The language whose alphabet has the letter Ñ.
  static constexpr const char* SPANISH = "Spanish";
  /// The largest number with a spoken clip.
  static constexpr int MAX_NUMBER = 20;

  /// The resource path of the clip that says name in language.
  static std::string ClipPath(const std::string& language, const std::string& name);
  /// The letters children learn in language, in alphabet order, one UTF-8 text each.
  static std::vector<std::string> Letters(const std::string& language);
  /// The number texts "1" to "20".
  static std::vector<std::string> Numbers();
};

}  // namespace Merrowind
