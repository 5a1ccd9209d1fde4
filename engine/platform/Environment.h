// Reads environment variables through a replaceable lookup, so tests can give their own values.
// What the variables mean (XDG folders, locales) is up to Paths and SystemLanguage.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// A source of environment variables: the process's own, or a fixed table for tests.
class Environment {
 public:
  using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

  /// An environment answered by lookup.
  explicit Environment(Lookup lookup) : _lookup(std::move(lookup)) {}
  /// The environment of this process (getenv).
  static Environment Process();
  /// An environment holding exactly these variables.
  static Environment Fixed(std::map<std::string, std::string> values);

  /// The value of name; "" when it is unset or empty (XDG and POSIX treat both alike).
  std::string Get(const std::string& name) const;

 private:
  Lookup _lookup;
};

}  // namespace engine
