/*
 * Reads a pair of JSON values, the remote one and its default, as a boolean, a number or a text.
 * The boolean and number reads try to convert the remote value and move on to the default when
 * that fails, ending at false or 0. StringValue and Source ask just whether a value is null, so a
 * remote "abc" is reported as Remote while DoubleValue answers from the default.
 */
#include "Services/RemoteConfig/ConfigValue.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace Korrin::RemoteConfig {
namespace {

std::optional<bool> AsBool(const nlohmann::json& j) {
  // No value means "not convertible", which sends BooleanValue on to the default: 2, 1.0 and
  // "True" all end there.
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer() && (j.get<long long>() == 0 || j.get<long long>() == 1))
    return j.get<long long>() == 1;
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  return std::nullopt;
}

std::optional<double> AsDouble(const nlohmann::json& j) {
  if (j.is_number()) {
    double d = j.get<double>();
    if (std::isfinite(d)) return d;
    return std::nullopt;
  }
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s.empty() || s.size() > 64) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The end check refuses trailing text, so "12px" is no number; the finite check refuses "inf"
    // and "nan", which strtod accepts.
    if (end && *end == '\0' && std::isfinite(d)) return d;
  }
  return std::nullopt;
}

std::string AsString(const nlohmann::json& j) {
  if (j.is_string()) return j.get<std::string>();
  return j.dump();
}

}  // namespace

ConfigValue::ConfigValue(nlohmann::json remote, nlohmann::json fallback)
    : _remote(std::move(remote)), _default(std::move(fallback)) {}

bool ConfigValue::BooleanValue() const {
  if (auto v = AsBool(_remote)) return *v;
  if (auto v = AsBool(_default)) return *v;
  return false;
}

double ConfigValue::DoubleValue() const {
  if (auto v = AsDouble(_remote)) return *v;
  if (auto v = AsDouble(_default)) return *v;
  return 0.0;
}

std::string ConfigValue::StringValue() const {
  if (!_remote.is_null()) return AsString(_remote);
  if (!_default.is_null()) return AsString(_default);
  return {};
}

ValueSource ConfigValue::Source() const {
  if (!_remote.is_null()) return ValueSource::Remote;
  if (!_default.is_null()) return ValueSource::Default;
  return ValueSource::Static;
}

}  // namespace Korrin::RemoteConfig
