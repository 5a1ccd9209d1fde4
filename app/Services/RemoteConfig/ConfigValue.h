// One remote-configuration value as the services read it: the fetched value when there is a
// usable one, else the default, converted to the type asked for.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Korrin::RemoteConfig {

/// Where a value came from.
enum class ValueSource { Static, Default, Remote };

class ConfigValue {
public:
  ConfigValue() = default;
  /// remote and fallback are null when absent.
  ConfigValue(nlohmann::json remote, nlohmann::json fallback);

  /// The value as a boolean: true/false, "true"/"false", 1/0; else the default's.
  bool BooleanValue() const;
  /// The value as a finite number (numbers and numeric texts); else the default's.
  double DoubleValue() const;
  /// The value as text: texts as they are, other JSON as JSON text.
  std::string StringValue() const;
  ValueSource Source() const;

private:
  nlohmann::json _remote;
  nlohmann::json _default;
};

}  // namespace Korrin::RemoteConfig
