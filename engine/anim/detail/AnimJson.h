// JSON helpers shared by clip and controller loading: value kinds, values and enum names.
// Errors are thrown as AnimJsonError and turned into one log line by the public FromJson calls.
#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimValue.h"
#include "engine/anim/AnimationTrack.h"

namespace engine::detail {

struct AnimJsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The kind a "type" name stands for; throws on an unknown name.
AnimValueType ParseValueType(const std::string& name);
/// The kind a bare JSON value suggests when a track gives no "type".
AnimValueType GuessValueType(const nlohmann::json& value);
/// A JSON value read as the given kind; throws when it does not fit.
AnimValue ParseValue(const nlohmann::json& value, AnimValueType type);
/// The JSON form of a value.
nlohmann::json WriteValue(const AnimValue& value);
Interpolation ParseInterpolation(const std::string& name);

/// json[key] when present and of the wanted type, else fallback; throws when present but wrong.
template <class T>
T Get(const nlohmann::json& json, const char* key, T fallback) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return fallback;
  try {
    return it->template get<T>();
  } catch (const nlohmann::json::exception&) {
    throw AnimJsonError(std::string("\"") + key + "\" has the wrong type");
  }
}

/// json[key] as a list (empty when absent); throws when present but not a list.
inline nlohmann::json GetList(const nlohmann::json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return nlohmann::json::array();
  if (!it->is_array()) throw AnimJsonError(std::string("\"") + key + "\" is not a list");
  return *it;
}

/// The "name" text of an object for error lines ("" when there is none).
inline std::string NameOf(const nlohmann::json& json) {
  if (!json.is_object()) return "";
  auto it = json.find("name");
  return it != json.end() && it->is_string() ? it->get<std::string>() : "";
}

/// json[key], which must be present.
template <class T>
T Require(const nlohmann::json& json, const char* key) {
  if (!json.is_object() || !json.contains(key)) throw AnimJsonError(std::string("missing \"") + key + "\"");
  return Get<T>(json, key, T{});
}

}  // namespace engine::detail
