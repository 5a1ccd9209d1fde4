// Where the app's files live: persistent data, cache, built assets and the user's pictures.
// Folders follow the XDG rules on the desktop; what goes inside them is the callers' business.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Environment.h"

namespace engine {

/// The app's folders, with the desktop defaults and the command line's overrides.
/// Set up at boot (overrides first), then read from any thread.
class Paths {
 public:
  /// Folder name used under the XDG data and cache folders.
  static constexpr const char* APP_FOLDER = "pandelby";

  /// Paths read from env (the process environment unless a test gives another).
  explicit Paths(Environment env = Environment::Process());

  /// Uses dir as the data folder, and dir/cache as the cache (`--data-dir`); "" restores defaults.
  void SetDataFolder(const std::string& dir);
  /// Uses dir as the assets folder, skipping the search; "" restores the search.
  void SetAssetsFolder(const std::string& dir);
  /// Names the folder holding the executable (default: SDL_GetBasePath()).
  void SetExecutableFolder(const std::string& dir);

  /// The persistent data folder, created if missing: the override, else
  /// $XDG_DATA_HOME/pandelby, else ~/.local/share/pandelby.
  std::string GetDataFolder() const;
  /// The cache folder, created if missing: <data override>/cache, else $XDG_CACHE_HOME/pandelby,
  /// else ~/.cache/pandelby.
  std::string GetCacheFolder() const;
  /// The built assets folder (not created): the override, else an "assets" folder beside the
  /// executable, else the build's PANDELBY_ASSET_DIR.
  std::string GetAssetsFolder() const;
  /// The user's pictures folder, created if missing: XDG_PICTURES_DIR from user-dirs.dirs, else
  /// ~/Pictures.
  std::string GetPicturesFolder() const;
  /// The user's home folder: $HOME when absolute, else the password database's entry.
  std::string GetHomeFolder() const;

  /// The folder a user-dirs.dirs text assigns to key (e.g. "XDG_PICTURES_DIR"), with $HOME
  /// expanded to home; nullopt when the text does not assign it a valid value.
  static std::optional<std::string> FindUserDir(std::string_view fileText, std::string_view key,
                                                const std::string& home);

  /// The process-wide paths the app configures at boot.
  static Paths& Main();
  /// Lends paths that `Main()` returns until the next call; nullptr restores the built-in ones.
  static void SetMain(Paths* paths);

 private:
  // An absolute folder from an XDG variable, or home/fallback when unset or relative.
  std::string XdgFolder(const char* variable, const char* fallbackUnderHome) const;

  Environment _env;
  std::string _dataOverride;
  std::string _assetsOverride;
  std::optional<std::string> _executableFolder;
};

}  // namespace engine
