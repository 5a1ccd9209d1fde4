// The localisation ids of the gate's number words: entry n names the word for n. The words
// themselves come from the localisation manager in the current language.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Merrowind {

/// A data asset ("Parental/ParentalTranslation").
class ParentalTranslation {
public:
  static constexpr const char* RESOURCE = "Parental/ParentalTranslation";

  /// Entry n is the id of the word for the number n (entry 0 is unused by the gate).
  std::vector<std::string> ids;

  /// The current language's word for entry n; "" without a localisation manager or such entry.
  std::string GetTranslation(int n) const;

  /// The ids of the built-in words "one".."nine", at 1..9.
  static std::shared_ptr<ParentalTranslation> Digits();
  /// The asset from its JSON form ({"ids": [...]}); nullptr when malformed.
  static std::shared_ptr<ParentalTranslation> FromJson(const nlohmann::json& j);
  /// The shipped asset, or Digits() (with a warning) when it is missing.
  static std::shared_ptr<ParentalTranslation> Load();
};

}  // namespace Merrowind
