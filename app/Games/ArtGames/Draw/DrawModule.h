// The run-long record of one drawing mode: the picture chosen in the gallery, its sticker set and
// where its saved drawing lives. Choosing and saving are other screens' work.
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
  /// Appended to the picture's Id to name its saved thumbnail.
  static constexpr std::string_view ExtraName = "_mini";

  std::shared_ptr<DrawData> Draw;
  std::shared_ptr<StampsSprites> Stamps;

  /// The record of a drawing mode ("Paint", "Decorar"), made on first use and kept for the run.
  static std::shared_ptr<DrawModule> ForMode(const std::string& mode);
  /// STAMP_PATH for the current picture's sticker set (empty without a picture).
  std::string StampPath() const;
  /// Loads the sticker set of the current picture into Stamps (none when it is missing).
  void LoadStamps();

  /// The folder of the picture's category in the data folder ("" without a picture).
  std::string DirectoryPath() const;
  /// The picture's Id, which names its saved files ("" without a picture).
  std::string Filename() const;
  /// The saved drawing: DirectoryPath + "/" + Id + ".png" ("" without a picture).
  std::string FilePath() const;
  /// The saved thumbnail: DirectoryPath + "/" + Id + ExtraName + ".png" ("" without a picture).
  std::string FilePathMini() const;
};

}  // namespace Merrowind::ArtGames
