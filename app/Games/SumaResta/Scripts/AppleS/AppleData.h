// The pictures of one apple colour, a data asset ("SumaResta/Apples/<Colour>"): a sprite per
// apple state, looked up by state once the dictionary is built.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Games/SumaResta/Scripts/AppleS/AppleSprite.h"
#include "Games/SumaResta/Scripts/AppleS/ColorApples.h"

namespace Merrowind::Pandelby::SumaResta {

class AppleData {
public:
  ColorApples _typeColor = ColorApples::orange;
  std::vector<AppleSprite> _appleSprites;

  ColorApples TypeColor() const { return _typeColor; }
  /// Builds the state-to-picture map from _appleSprites (a state listed twice keeps its first).
  void GenerateDictionary();
  /// The picture for state, or nullptr when the asset has none.
  std::shared_ptr<engine::Sprite> GetSprite(AppleState state) const;

  /// Reads {"typeColor": "green", "appleSprites": [{"id": "normal", "sprite": "SumaResta/GreenApple"}]}.
  static std::shared_ptr<AppleData> FromJson(const nlohmann::json& j);
  /// Makes AppleData loadable with Resources::Load (once per run).
  static void RegisterReader();

private:
  std::map<AppleState, AppleSprite> _dictionaryAppleSprites;
};

}  // namespace Merrowind::Pandelby::SumaResta
