// The run-long record of one drawing mode: the picture chosen in the gallery and its sticker
// set, carried to the drawing screen. Choosing and saving are other screens' work.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Merrowind::ArtGames {

class DrawData;
class StampsSprites;

class DrawModule {
public:
  /// The sticker set's resource path; {0} is the picture's StampType name.
  static constexpr std::string_view STAMP_PATH = "Stamps/{0}_Stamps";

  std::shared_ptr<DrawData> Draw;
  std::shared_ptr<StampsSprites> Stamps;

  /// The record of a drawing mode ("Paint", "Decorar"), made on first use and kept for the run.
  static std::shared_ptr<DrawModule> ForMode(const std::string& mode);
  /// STAMP_PATH for the current picture's sticker set (empty without a picture).
  std::string StampPath() const;
  /// Loads the sticker set of the current picture into Stamps (none when it is missing).
  void LoadStamps();
};

}  // namespace Merrowind::ArtGames
