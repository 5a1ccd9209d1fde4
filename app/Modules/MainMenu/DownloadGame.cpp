/*
 * Draws one entry when created and keeps its index, so the icon shown and the store page opened
 * belong to the same app.
 */
#include "Modules/MainMenu/DownloadGame.h"

#include "engine/core/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind {

void DownloadGame::Awake() {
  // With no entries the button gets no handler, which matters because OpenGameLink indexes the
  // list without a check.
  if (games.empty()) return;
  _selectedIndex = engine::Random::Range(0, static_cast<int>(games.size()));
  engine::PreferenceStore::Main().SetInt(LASTGAME, _selectedIndex);
  if (iconImage) iconImage->sprite = games[static_cast<size_t>(_selectedIndex)].icon;
  if (buttonDownload) buttonDownload->onClick.Add([this] { OpenGameLink(); });
}

void DownloadGame::OpenGameLink() {
  engine::UrlOpener::Main().OpenURL("market://details?id=" + games[static_cast<size_t>(_selectedIndex)].packageNameId);
}

int DownloadGame::GetLastSelected() const { return engine::PreferenceStore::Main().GetInt(LASTGAME, -1); }

}  // namespace Merrowind
