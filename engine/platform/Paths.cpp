/*
 * Works out where the program keeps its data, cache and pictures and where it finds its assets.
 * For each folder an explicit override comes first where there is one, then environment variables
 * or configuration, then a fixed fallback. Nothing is cached: each getter computes its path again,
 * so a changed override applies from the next call. The data, cache and pictures getters also
 * create their folder, while the assets getter only looks.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

#ifndef PANDELBY_ASSET_DIR
// Used when the build defines no path; being relative, it is resolved from the working folder.
#define PANDELBY_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

// A borrowed pointer that is never deleted here: whoever lends a Paths must keep it alive until
// SetMain is given another one or nullptr.
std::atomic<Paths*> g_lentMain{nullptr};

// Works on the text alone, without touching the disk or resolving symbolic links: "/a/b/../c/"
// becomes "/a/c". The size test keeps the root "/" from being emptied.
std::string Clean(const fs::path& path) {
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string Ensure(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A second error code, so that the directory test cannot overwrite the reason create_directories
  // failed. Failure is only logged and the path is still returned, so callers cannot take the
  // result as proof that the folder exists.
  std::error_code statError;
  if (ec || !fs::is_directory(folder, statError)) {
    Log::Error(fmt::format("Cannot create folder {}: {}", folder.string(),
                           ec ? ec.message() : "a file is in the way"));
  }
  return Clean(folder);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // The carriage return is trimmed for files with Windows line ends, since lines are split at '\n'
  // only.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The value of one `KEY="..."` line, read as the shell reads double quotes: a backslash escapes
// only $ ` " \ and is kept before anything else.
std::optional<std::string> QuotedValue(std::string_view text) {
  if (text.size() < 2 || text.front() != '"') return std::nullopt;
  std::string value;
  for (size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size() &&
        std::string_view("$`\"\\").find(text[i + 1]) != std::string_view::npos) {
      value += text[++i];
    } else if (c == '"') {
      // Anything but blanks after the closing quote rejects the whole value.
      if (!Trim(text.substr(i + 1)).empty()) return std::nullopt;
      return value;
    } else {
      value += c;
    }
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

Paths::Paths(Environment env) : _env(std::move(env)) {}

void Paths::SetDataFolder(const std::string& dir) {
  std::error_code ec;
  // Absolute now, so a later change of working folder cannot move the user's data.
  _dataOverride = dir.empty() ? "" : Clean(fs::absolute(dir, ec));
}

void Paths::SetAssetsFolder(const std::string& dir) {
  std::error_code ec;
  // As with the data folder, an empty dir removes the override.
  _assetsOverride = dir.empty() ? "" : Clean(fs::absolute(dir, ec));
}

// Even an empty dir counts as set: GetAssetsFolder then does not ask SDL and goes straight to the
// built-in asset path.
void Paths::SetExecutableFolder(const std::string& dir) { _executableFolder = dir; }

std::string Paths::GetHomeFolder() const {
  std::string home = _env.Get("HOME");
  if (!home.empty() && home.front() == '/') return Clean(home);
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A zero return with found still null means the user has no entry. The strings in entry point
  // into buffer, so the folder is copied out by Clean before buffer goes away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return Clean(found->pw_dir);
  }
  return "/tmp";
}

std::string Paths::XdgFolder(const char* variable, const char* fallbackUnderHome) const {
  // The XDG rules say a relative value is invalid and must be ignored.
  std::string value = _env.Get(variable);
  if (!value.empty() && value.front() == '/') return value;
  // With HOME=/home/u and XDG_CACHE_HOME=tmp, the relative value is dropped and the result is
  // "/home/u/.cache".
  return (fs::path(GetHomeFolder()) / fallbackUnderHome).string();
}

std::string Paths::GetDataFolder() const {
  // The override is the data folder itself, with no APP_FOLDER added, and the cache then becomes
  // its "cache" subfolder.
  if (!_dataOverride.empty()) return Ensure(_dataOverride);
  return Ensure(fs::path(XdgFolder("XDG_DATA_HOME", ".local/share")) / APP_FOLDER);
}

std::string Paths::GetCacheFolder() const {
  if (!_dataOverride.empty()) return Ensure(fs::path(_dataOverride) / "cache");
  return Ensure(fs::path(XdgFolder("XDG_CACHE_HOME", ".cache")) / APP_FOLDER);
}

std::string Paths::GetAssetsFolder() const {
  if (!_assetsOverride.empty()) return _assetsOverride;
  std::string exeFolder;
  if (_executableFolder) {
    exeFolder = *_executableFolder;
  } else if (char* base = SDL_GetBasePath()) {
    exeFolder = base;
    // SDL allocates the base path and leaves freeing it to the caller.
    SDL_free(base);
  }
  // An installed or copied build carries its assets beside the executable.
  if (!exeFolder.empty()) {
    std::error_code ec;
    fs::path beside = fs::path(exeFolder) / "assets";
    if (fs::is_directory(beside, ec)) return Clean(beside);
  }
  return Clean(PANDELBY_ASSET_DIR);
}

std::string Paths::GetPicturesFolder() const {
  const std::string home = GetHomeFolder();
  fs::path file = fs::path(XdgFolder("XDG_CONFIG_HOME", ".config")) / "user-dirs.dirs";
  std::ifstream in(file);
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    // A missing file, or one without a valid entry for this key, leads to "Pictures" under the
    // home folder.
    if (auto dir = FindUserDir(text.str(), "XDG_PICTURES_DIR", home)) return Ensure(*dir);
  }
  return Ensure(fs::path(home) / "Pictures");
}

std::optional<std::string> Paths::FindUserDir(std::string_view fileText, std::string_view key,
                                              const std::string& home) {
  std::optional<std::string> found;
  while (!fileText.empty()) {
    size_t end = fileText.find('\n');
    // On the last line end is npos, so substr takes all that remains and the next statement
    // empties fileText, ending the loop.
    std::string_view line = Trim(fileText.substr(0, end));
    fileText = end == std::string_view::npos ? std::string_view() : fileText.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) continue;
    std::optional<std::string> value = QuotedValue(Trim(line.substr(equals + 1)));
    // An unreadable value is skipped, so an earlier valid assignment stays in found.
    if (!value) continue;

    // Only "$HOME/relative" and "/absolute" are valid forms; the file is shell, read by hand.
    std::string path;
    for (std::string_view prefix : {"$HOME", "${HOME}"}) {
      // The prefix must be the whole value or be followed by '/', so that a longer variable name
      // is not taken for HOME. With home "/home/u", "$HOME/Pics" gives "/home/u/Pics", while
      // "$HOMES/Pics" matches nothing and is ignored.
      if (value->rfind(prefix, 0) == 0 &&
          (value->size() == prefix.size() || (*value)[prefix.size()] == '/')) {
        path = home + value->substr(prefix.size());
        break;
      }
    }
    if (path.empty() && !value->empty() && value->front() == '/') path = *value;
    if (!path.empty()) found = Clean(path);  // the last valid assignment wins, as in the shell
  }
  return found;
}

Paths& Paths::Main() {
  // A lent object takes precedence; the built-in one is constructed on the first call that finds
  // none lent.
  if (Paths* lent = g_lentMain.load()) return *lent;
  static Paths builtin;
  return builtin;
}

void Paths::SetMain(Paths* paths) { g_lentMain.store(paths); }

}  // namespace engine
