/*
 * Keeps one shared record per drawing mode and derives from its current picture the sticker set's
 * resource path and the paths of the saved files. Paths are rebuilt on each call, so replacing
 * Draw redirects them at once. Stamps is not refreshed by that; LoadStamps has to follow.
 */
#include "Games/ArtGames/Draw/DrawModule.h"

#include <map>

#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

namespace Merrowind::ArtGames {

std::shared_ptr<DrawModule> DrawModule::ForMode(const std::string& mode) {
  static std::map<std::string, std::shared_ptr<DrawModule>> modules;
  // operator[] inserts a null slot for a new mode, and the reference lets the next line fill that
  // slot in place.
  auto& m = modules[mode];
  if (!m) m = std::make_shared<DrawModule>();
  return m;
}

std::string DrawModule::StampPath() const {
  if (!Draw) return {};
  std::string path(STAMP_PATH);
  // The template must contain "{0}": without it find gives npos and replace throws. A type named
  // "Abc" gives "Stamps/Abc_Stamps".
  path.replace(path.find("{0}"), 3, StampTypeName(Draw->TypeStamps));
  return path;
}

void DrawModule::LoadStamps() {
  StampsSprites::RegisterReader();
  const std::string path = StampPath();
  Stamps = path.empty() ? nullptr : engine::Resources::Load<StampsSprites>(path);
}

std::string DrawModule::DirectoryPath() const {
  if (!Draw) return {};
  return engine::Paths::Main().GetDataFolder() + "/" + std::string(CategoryIdsName(Draw->Category));
}

std::string DrawModule::Filename() const { return Draw ? Draw->Id : std::string(); }

std::string DrawModule::FilePath() const {
  if (!Draw) return {};
  return DirectoryPath() + "/" + Filename() + ".png";
}

std::string DrawModule::FilePathMini() const {
  if (!Draw) return {};
  return DirectoryPath() + "/" + Filename() + std::string(ExtraName) + ".png";
}

}  // namespace Merrowind::ArtGames
