/*
 * Holds preferences in a map from key to typed value, filled from a JSON file by Open and written
 * back by Save. The setters and deletes change memory only, so a change reaches the disk at the
 * next Save. Open parses into a local map and swaps it in under the lock, so other threads see the
 * old values or the new ones, not a mixture. Save copies the values out as text under _mutex and
 * writes the file after releasing it.
 */
#include "engine/storage/PreferenceStore.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Serialize writes this number and ParseDocument accepts no other, though it lets a file without a
// version through. Raising it alone would make existing files count as damaged and be moved aside.
constexpr int FILE_VERSION = 1;
// Read and write for the owner, nothing for group or others.
constexpr mode_t FILE_MODE = 0600;

// Null means Main() uses its built-in store. The pointer is borrowed and not deleted here.
std::atomic<PreferenceStore*> g_lentMain{nullptr};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest is the reason.
std::string WithoutExceptionTag(const char* what) {
  std::string text(what);
  if (!text.empty() && text.front() == '[') {
    size_t close = text.find("] ");
    if (close != std::string::npos) return text.substr(close + 2);
  }
  return text;
}

// Fills out from the three typed sections; an absent section counts as empty and unknown top-level
// names are ignored. On failure reason says why, and out may already hold entries read before the
// bad one, so the caller must discard it.
template <class Map>
bool ParseDocument(const std::string& text, Map& out, std::string& reason) {
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    reason = WithoutExceptionTag(e.what());
    return false;
  }
  if (!doc.is_object()) {
    reason = "the top level is not an object";
    return false;
  }
  if (auto v = doc.find("version"); v != doc.end()) {
    if (!v->is_number_integer() || v->get<long long>() != FILE_VERSION) {
      reason = fmt::format("unsupported version {}", v->dump());
      return false;
    }
  }

  auto section = [&](const char* name, auto&& read) {
    auto it = doc.find(name);
    if (it == doc.end()) return true;
    if (!it->is_object()) {
      reason = fmt::format("\"{}\" is not an object", name);
      return false;
    }
    for (auto& [key, value] : it->items()) {
      // Catches a key used in two sections, such as "a" under both "ints" and "floats", which the
      // one-type-per-key map could not hold. This relies on out being empty at the start.
      if (out.count(key)) {
        reason = fmt::format("key \"{}\" has more than one type", key);
        return false;
      }
      if (!read(key, value)) {
        reason = fmt::format("\"{}\" in \"{}\" is not a valid value: {}", key, name, value.dump());
        return false;
      }
    }
    return true;
  };

  auto readInt = [&](const std::string& key, const Json& value) {
    if (!value.is_number_integer()) return false;
    // Large positive numbers are compared as unsigned: 18446744073709551615 read as long long
    // would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
      if (value.get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX)) return false;
    } else {
      long long n = value.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return false;
    }
    out.emplace(key, static_cast<int>(value.get<long long>()));
    return true;
  };
  auto readFloat = [&](const std::string& key, const Json& value) {
    // Whole numbers are accepted too, so a hand-written 2 in "floats" loads as 2.0.
    if (!value.is_number()) return false;
    float f = static_cast<float>(value.get<double>());
    // A number beyond the range of float, such as 1e300, ends up infinite here and is refused,
    // matching the rule in SetFloat.
    if (!std::isfinite(f)) return false;
    out.emplace(key, f);
    return true;
  };
  auto readString = [&](const std::string& key, const Json& value) {
    if (!value.is_string()) return false;
    out.emplace(key, value.get<std::string>());
    return true;
  };
  // Stops at the first section that fails, so reason describes that failure.
  return section("ints", readInt) && section("floats", readFloat) && section("strings", readString);
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves a damaged file out of the way so it can be looked at later and is never overwritten.
std::string SetAside(const std::string& path, std::string& error) {
  std::string base = path + ".damaged-" + UtcStamp();
  std::string aside = base;
  std::error_code ec;
  // The stamp counts whole seconds, so a second file set aside within the same one would get the
  // same name, and a POSIX rename would replace the first. The names tried are base, base-2,
  // base-3 and so on.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = fmt::format("{}-{}", base, n);
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return "";
  }
  return aside;
}

}  // namespace

bool PreferenceStore::Open(const std::string& path) {
  std::map<std::string, Value> loaded;
  bool healthy = true;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);

  // Tested before ec, because a missing file can set ec as well and must still count as a healthy
  // first run.
  if (status.type() == fs::file_type::not_found) {
    // First run: nothing saved yet.
  } else if (ec || status.type() != fs::file_type::regular) {
    Log::Warning(fmt::format("Preferences file {} cannot be read ({}); starting with defaults", path,
                             ec ? ec.message() : "not a regular file"));
    healthy = false;
  } else {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
      Log::Warning(fmt::format("Preferences file {} cannot be read; starting with defaults", path));
      healthy = false;
    } else {
      std::string reason;
      // An empty file also fails here, since empty text is not a JSON document, and is set aside
      // like any damaged one.
      if (!ParseDocument(text.str(), loaded, reason)) {
        // Drops the entries parsed before the error, so the store starts from defaults rather than
        // from part of a file.
        loaded.clear();
        healthy = false;
        std::string error;
        std::string aside = SetAside(path, error);
        if (!aside.empty()) {
          Log::Warning(
              fmt::format("Preferences file {} is damaged ({}); moved it to {} and started with defaults",
                          path, reason, aside));
        } else {
          Log::Warning(
              fmt::format("Preferences file {} is damaged ({}); could not move it aside ({}); started with "
                          "defaults",
                          path, reason, error));
        }
      }
    }
  }

  // File reading and logging are done by now, so the lock covers just the swap. The path is
  // adopted even after a failed load, so later saves go there.
  std::lock_guard lock(_mutex);
  _path = path;
  _values = std::move(loaded);
  return healthy;
}

std::string PreferenceStore::GetPath() const {
  std::lock_guard lock(_mutex);
  return _path;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  std::lock_guard lock(_mutex);
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  // get_if gives null when the variant holds another type. Nothing is converted: a value stored
  // with SetFloat reads as the default here, even if it is 3.0.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  std::lock_guard lock(_mutex);
  _values[key] = value;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard lock(_mutex);
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity: storing one would make the next save unreadable.
  if (!std::isfinite(value)) {
    Log::Warning(fmt::format("Preference {} not set: {} is not a finite number", key, value));
    return;
  }
  std::lock_guard lock(_mutex);
  _values[key] = value;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(_mutex);
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  // Returns a copy, so the result stays valid after the lock is released and the key is changed or
  // deleted.
  return value ? *value : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lock(_mutex);
  _values[key] = value;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  std::lock_guard lock(_mutex);
  return _values.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(_mutex);
  _values.erase(key);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(_mutex);
  _values.clear();
}

// Reads _values without locking, so the caller must hold _mutex; locking it here as well would
// deadlock, as the mutex is not recursive. Sorting values into sections by type is what lets
// ParseDocument restore a float 2.0 as a float.
std::string PreferenceStore::Serialize() const {
  Json ints = Json::object(), floats = Json::object(), strings = Json::object();
  for (const auto& [key, value] : _values) {
    if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
    // Widened to double on the way out, so 0.1f is written as 0.10000000149011612, which narrows
    // back to the same float.
    if (const float* f = std::get_if<float>(&value)) floats[key] = *f;
    if (const std::string* s = std::get_if<std::string>(&value)) strings[key] = *s;
  }
  Json doc = {{"version", FILE_VERSION}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
  // Strings set by the game might not be valid UTF-8; replace bad bytes rather than throw.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Save() {
  // Taken before _mutex and held until the file is written. Any new code needing both locks must
  // take them in this order.
  std::lock_guard saving(_saveMutex);
  std::string path, text;
  try {
    std::lock_guard lock(_mutex);
    if (_path.empty()) return true;
    path = _path;
    text = Serialize();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Could not save preferences: {}", e.what()));
    return false;
  }
  std::string error;
  // Runs without _mutex, so other threads can read and set values during the slow disk work. What
  // they set after the snapshot waits for the next Save.
  if (!detail::WriteFileAtomically(path, text, FILE_MODE, error)) {
    Log::Error(fmt::format("Could not save preferences to {}: {}", path, error));
    return false;
  }
  return true;
}

// The built-in store is created on the first call that finds no lent one, and it keeps its own
// values while another store is lent.
PreferenceStore& PreferenceStore::Main() {
  if (PreferenceStore* lent = g_lentMain.load()) return *lent;
  static PreferenceStore builtin;
  return builtin;
}

void PreferenceStore::SetMain(PreferenceStore* store) { g_lentMain.store(store); }

}  // namespace engine
