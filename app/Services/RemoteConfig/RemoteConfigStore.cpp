/*
 * Holds the values in layers: fetched ones wait aside until ActivateAsync moves them into the
 * active set, and GetValue pairs the active value with the default. State changes take effect at
 * once; just the callbacks wait in a queue for Poll.
 */
#include "Services/RemoteConfig/RemoteConfigStore.h"

namespace Korrin::RemoteConfig {

void RemoteConfigStore::SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults,
                                         std::function<void()> done) {
  _defaults = std::move(defaults);
  Answer([done = std::move(done)] {
    if (done) done();
  });
}

void RemoteConfigStore::ActivateAsync(std::function<void(bool)> done) {
  // Read before the flag is cleared: a second activation without a new fetch in between answers
  // false.
  const bool changed = _hasFetched;
  if (_hasFetched) {
    _active = std::move(_fetched);
    _fetched = nullptr;
    _hasFetched = false;
  }
  Answer([done = std::move(done), changed] {
    if (done) done(changed);
  });
}

ConfigValue RemoteConfigStore::GetValue(const std::string& key) const {
  // The key must be tested first, because the const operator[] requires it to exist.
  nlohmann::json remote = _active.contains(key) ? _active[key] : nlohmann::json();
  auto it = _defaults.find(key);
  return ConfigValue(std::move(remote), it != _defaults.end() ? it->second : nlohmann::json());
}

void RemoteConfigStore::Poll() {
  // Answers may queue further answers; those wait for the next poll, as an SDK's would.
  std::vector<std::function<void()>> answers;
  // Swapping empties the queue before the loop, so a callback that adds answers cannot invalidate
  // the iteration.
  answers.swap(_answers);
  for (auto& fn : answers) fn();
}

void RemoteConfigStore::Answer(std::function<void()> fn) { _answers.push_back(std::move(fn)); }

void RemoteConfigStore::Fetched(nlohmann::json values, int64_t timeMs) {
  _fetched = std::move(values);
  _hasFetched = true;
  _info.LastFetchStatus = LastFetchStatus::Success;
  _info.FetchTimeMs = timeMs;
  _info.LastFetchError.clear();
}

// The last success's time and any values awaiting activation are kept.
void RemoteConfigStore::FetchFailed(const std::string& why) {
  _info.LastFetchStatus = LastFetchStatus::Failure;
  _info.LastFetchError = why;
}

}  // namespace Korrin::RemoteConfig
