// The letters game: the alphabet of the app's language, one letter per stage, the answer box
// showing the letter. Letters are UTF-8 texts of one whole code point each ("Ñ" is one letter).
#pragma once
#include <string>
#include <vector>

#include "Games/Learning/Core/Scripts/LearningManager.h"

namespace Merrowind::Learning {

class LearningLetrasManager : public LearningManager<std::string> {
public:
  /// The letters of the Spanish alphabet and of every other language offered.
  static constexpr const char* SPANISH_ALPHABET = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ";
  static constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  /// The letters of language, in alphabet order.
  static std::vector<std::string> AlphabetFor(const std::string& language);
  /// Splits UTF-8 text into one string per code point.
  static std::vector<std::string> SplitCodePoints(const std::string& text);

  void NewStage() override;
  void OnLoss() override {}
  void GenerateValues() override;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind::Learning
