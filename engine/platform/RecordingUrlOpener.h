// A UrlOpener for tests: remembers every URL that passed the checks instead of opening it.
// The checks themselves are UrlOpener's; nothing leaves the process.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

/// Records the URLs it is asked to open, in order, and reports a chosen result.
class RecordingUrlOpener : public UrlOpener {
 public:
  /// The URLs that passed the checks, oldest first.
  const std::vector<std::string>& GetOpened() const { return _opened; }
  /// Forgets the recorded URLs.
  void Clear() { _opened.clear(); }
  /// Makes later opens report success (default) or failure, as a missing browser would.
  void SetSucceeds(bool succeeds) { _succeeds = succeeds; }

 protected:
  bool Launch(const std::string& url) override {
    _opened.push_back(url);
    return _succeeds;
  }

 private:
  std::vector<std::string> _opened;
  bool _succeeds = true;
};

}  // namespace engine
