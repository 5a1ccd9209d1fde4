// Typed key/value preferences (ints, floats, strings) kept in one JSON file and saved atomically.
// Which keys exist and when to save is the game's business; where the file lives is Paths'.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

/// Integers, floats and strings by key, PlayerPrefs-style, backed by a JSON file.
/// A key holds one type at a time; reading it as another type gives the default.
/// Safe to call from any thread; the game normally uses the process-wide `Main()` store.
class PreferenceStore {
 public:
  /// An empty store without a file: values live in memory until `Open` gives it one.
  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// Replaces the values with those of the file at path and saves there from now on; false when
  /// the file was damaged (set aside, logged) or unreadable; a missing file is an empty store.
  bool Open(const std::string& path);
  /// The file this store saves to ("" when it has none).
  std::string GetPath() const;

  /// The int stored under key, or defaultValue when absent or of another type.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  /// Stores an int under key, replacing any value of any type.
  void SetInt(const std::string& key, int value);
  /// The float stored under key, or defaultValue when absent or of another type.
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  /// Stores a float under key, replacing any value; NaN and infinities are refused with a warning.
  void SetFloat(const std::string& key, float value);
  /// The string stored under key, or defaultValue when absent or of another type.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  /// Stores a string under key, replacing any value of any type.
  void SetString(const std::string& key, const std::string& value);

  /// True when key holds a value of any type.
  bool HasKey(const std::string& key) const;
  /// Removes key and its value, if present.
  void DeleteKey(const std::string& key);
  /// Removes every key.
  void DeleteAll();

  /// Writes all values to the file now, atomically (temp file, fsync, rename, fsync folder);
  /// false with a logged error when that fails; true without writing when the store has no file.
  bool Save();

  /// The process-wide store the game reads and writes (the app opens it at boot).
  static PreferenceStore& Main();
  /// Lends a store that `Main()` returns until the next call; nullptr restores the built-in one.
  /// @warning The lent store must outlive its use as `Main()` (tests: reset it in TearDown).
  static void SetMain(PreferenceStore* store);

 private:
  using Value = std::variant<int, float, std::string>;

  std::string Serialize() const;

  mutable std::mutex _mutex;
  std::mutex _saveMutex;  // keeps saves in order: a later snapshot is never overwritten
  std::string _path;
  std::map<std::string, Value> _values;
};

}  // namespace engine
