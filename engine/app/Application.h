// The running app: SDL set-up, a window or headless backend, the World with every engine
// system in its phase, the frame loop, scripts and screenshots. Game code never sees SDL.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"
#include "engine/core/World.h"
#include "engine/image/CpuImage.h"

namespace engine {

namespace detail {
class Backend;
}
class Renderer;

class Application {
public:
  explicit Application(CommandLine options, std::string title = "Pandelby");
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The application of this run, or nullptr.
  static Application* Current() { return _current; }

  /// Starts SDL, the backend, folders, preferences and the World; false with error.
  bool Init(std::string& error);
  /// Calls start (which loads the first scene) and runs frames until quit; returns the exit code.
  int Run(const std::function<void()>& start);
  /// Runs one frame of dtSeconds (1/60 by default): events, update, draw, present.
  void Frame(float dtSeconds = 1.0f / 60.0f);
  /// Asks the loop to end after this frame.
  void Quit() { _quit = true; }
  bool IsQuitting() const { return _quit; }

  /// Draw every frame (the default), or only frames that a screenshot asks for (fast tests).
  void SetDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }
  /// Writes the next drawn frame to path as a PNG, before it is presented.
  void RequestScreenshot(const std::string& path) { _pendingShots.push_back(path); }
  /// The last drawn frame, exactly as shown.
  CpuImage CaptureFrame() const;
  /// Writes the last drawn frame as a PNG; false with a logged error.
  bool SaveScreenshot(const std::string& path) const;

  /// Sends a pointer action at window pixels (origin top-left) as the mouse or a finger would.
  enum class PointerAction { Press, Move, Release };
  void InjectPointer(PointerAction action, float x, float y, int pointerId = -1);
  /// Sends a key press and release by name ("escape", "f11", "a").
  void InjectKey(const std::string& name, bool down);

  World& GetWorld() { return *_world; }
  const CommandLine& GetOptions() const { return _options; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  Renderer& GetRenderer() { return *_renderer; }
  /// Milliseconds from the process start to the first frame shown (0 before it).
  double GetFirstFrameMilliseconds() const { return _firstFrameMs; }
  /// CPU milliseconds of the last frame: all of it, and the drawing part of it.
  double GetLastFrameMilliseconds() const { return _lastFrameMs; }
  double GetLastRenderMilliseconds() const { return _lastRenderMs; }

private:
  void RegisterSystems();
  void HandleEvent(const void* sdlEvent);
  void UpdateSize();
  bool RunScriptStep();

  static inline Application* _current = nullptr;
  CommandLine _options;
  std::string _title;
  std::unique_ptr<detail::Backend> _backend;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<World> _world;
  std::vector<ScriptAction> _script;
  std::vector<std::string> _pendingShots;
  size_t _scriptPos = 0;
  int _scriptFrames = 0;   // frames left of the current action
  int _width = 0, _height = 0;
  bool _quit = false;
  bool _sdlStarted = false;
  bool _hasScript = false;
  bool _drawEveryFrame = true;
  double _firstFrameMs = 0.0;
  double _lastFrameMs = 0.0;
  double _lastRenderMs = 0.0;
};

}  // namespace engine
