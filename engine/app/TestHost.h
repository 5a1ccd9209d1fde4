// Runs the app headless for scene tests: a virtual clock stepped by the test, touches
// injected at window pixels or on named objects, captured log lines, screenshots, and the
// preference store and data folder in a temporary directory.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"

namespace engine {

class TestHost {
public:
  struct Options {
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea;
    std::string lang = "English";
    /// The device's locale for the host's lifetime (LANG, LANGUAGE, LC_ALL, LC_MESSAGES), so
    /// what the app reads from it (such as the region) does not depend on the shell running the
    /// tests; empty leaves the environment alone.
    std::string locale = "en_US.UTF-8";
    uint64_t seed = 1;
    /// Reuse this data folder (kept afterwards); empty = a fresh temporary one, removed afterwards.
    std::string dataDir;
  };

  TestHost();
  explicit TestHost(Options options);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  /// Calls start (which loads the first scene) and runs one frame.
  void Start(const std::function<void()>& start);
  /// Runs frames of 1/60 s.
  void Step(int frames = 1);
  /// Runs frames for this many seconds of virtual time.
  void StepSeconds(float seconds);
  /// Runs frames until pred holds or maxSeconds pass; returns whether it held.
  bool StepUntil(const std::function<bool()>& pred, float maxSeconds = 10.0f);

  /// Presses and releases at window pixels (origin top-left), a frame apart.
  void Tap(float x, float y);
  /// Taps the centre of a UI object found by path; false when it is missing.
  bool TapObject(const std::string& path);
  /// Drags from one window point to another over seconds.
  void Drag(Vector2 from, Vector2 to, float seconds = 0.3f);
  /// The window pixel (origin top-left) at the centre of a UI or world object.
  std::optional<Vector2> ScreenPointOf(const std::string& path);

  /// An object by path from its root, inactive ones too; nullptr when missing.
  GameObject* Find(const std::string& path) const;
  /// True when the object exists and is active in the hierarchy.
  bool IsActive(const std::string& path) const;
  /// Log lines captured since the host started (or since ClearLog).
  const std::vector<Log::Line>& LogLines() const { return Log::Captured(); }
  bool Logged(std::string_view text) const { return Log::Contains(text); }
  int LogCount(std::string_view text) const { return Log::Count(text); }
  /// True when the lines appear in this order (others may sit between them).
  bool LoggedInOrder(const std::vector<std::string>& lines) const;
  void ClearLog();

  /// Draws one more frame and writes it as a PNG (test frames are not drawn otherwise).
  bool Screenshot(const std::string& path);
  const std::string& DataDir() const { return _dataDir; }
  Application& App() { return *_app; }
  World& GetWorld() { return _app->GetWorld(); }

private:
  Options _options;
  std::vector<std::pair<std::string, std::optional<std::string>>> _savedLocale;
  std::string _dataDir;
  bool _ownsDataDir = false;
  std::unique_ptr<Application> _app;
};

}  // namespace engine
