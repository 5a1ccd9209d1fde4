/*
 * Answers variable lookups through one stored function, backed either by getenv or by a table.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

Environment Environment::Process() {
  // getenv runs at each lookup, so later changes to the process environment are seen.
  return Environment([](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  });
}

Environment Environment::Fixed(std::map<std::string, std::string> values) {
  return Environment([values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  });
}

std::string Environment::Get(const std::string& name) const {
  // Calling an empty std::function would throw.
  if (!_lookup) return "";
  return _lookup(name).value_or("");
}

}  // namespace engine
