#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <cmath>
#include <thread>

#include "engine/anim/AnimatorManager.h"
#include "engine/app/detail/Backend.h"
#include "engine/app/detail/EngineBindings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RenderPipeline.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_processStart = Clock::now();

double MillisecondsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Milliseconds since the kernel started this process (exec and loading the libraries included),
// to the clock's tick (10 ms); falls back to the time since static start-up.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');  // the command name may hold spaces
  timespec boot{};
  if (close != std::string::npos && clock_gettime(CLOCK_BOOTTIME, &boot) == 0) {
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
      if (i == 22) {
        double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        double now = static_cast<double>(boot.tv_sec) + boot.tv_nsec / 1e9;
        if (now >= started) return (now - started) * 1000.0;
      }
    }
  }
  return MillisecondsSince(g_processStart);
}

}  // namespace

Application::Application(CommandLine options, std::string title)
    : _options(std::move(options)), _title(std::move(title)) {}

Application::~Application() {
  if (_world) {
    _world->Quit();
    PreferenceStore::Main().Save();
  }
  _world.reset();  // scene objects first: they hold sprites and sources
  TweenManager::Main().Clear();
  Resources::Clear();  // clips let go of the mixer's sounds before it closes
  AudioSystem::Main().Shutdown();
  SpriteCache::Clear();
  TextureCache::Clear();
  Font::ClearCache();  // fonts close before TTF_Quit
  _renderer.reset();
  _backend.reset();
  if (_sdlStarted) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  if (_current == this) _current = nullptr;
}

bool Application::Init(std::string& error) {
  _current = this;
  if (!_options.logFile.empty()) Log::SetFile(_options.logFile);
  if (_options.seed) Random::Seed(*_options.seed);
  if (!_options.lang.empty() && !SystemLanguage::SetOverride(_options.lang)) {
    error = "unknown language '" + _options.lang + "'";
    return false;
  }
  if (!_options.dataDir.empty()) Paths::Main().SetDataFolder(_options.dataDir);
  Assets::SetRoot(Paths::Main().GetAssetsFolder());
  PreferenceStore::Main().Open(Paths::Main().GetDataFolder() + "/prefs.json");

  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (_options.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(flags) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  _sdlStarted = true;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  // Opening the sound device can take a good part of a second (a missing device is slow to
  // refuse); do it while the window and renderer come up.
  std::thread audio([headless = _options.headless] {
    AudioSystem::Main().Init(headless);
    SDL_TLSCleanup();  // SDL keeps per-thread state (its error text) for threads it did not start
  });
  const char* forced = std::getenv("PANDELBY_RENDERER");
  const detail::RendererChoice choice = detail::Backend::ParseRendererChoice(forced);
  if (forced && *forced && choice == detail::RendererChoice::Automatic)
    Log::Warning(fmt::format("PANDELBY_RENDERER='{}' is neither 'software' nor 'gpu'; choosing by itself", forced));
  _backend = _options.headless
                 ? detail::Backend::CreateHeadless(_options.width, _options.height, error)
                 : detail::Backend::CreateWindow(_title, _options.width, _options.height, choice, error);
  audio.join();
  if (!_backend) return false;
  if (!_options.headless) Screen::UseDesktopSleepHandler();
  _renderer = std::make_unique<Renderer>(_backend->GetRenderer());
  if (SDL_Surface* frame = _backend->GetSurface()) {
    _renderer->SetSoftwareSurface(frame);
    // The frame image keeps its pixels between frames: redraw only what changed.
    _renderer->SetRetainedFrames(true);
  }
  Font::SetFallbacks({"Fonts/NotoSans-Regular"});
  UpdateSize();

  if (!_options.script.empty()) {
    auto script = Script::Load(_options.script, error);
    if (!script) return false;
    _script = std::move(*script);
    _hasScript = true;
  }
  _world = std::make_unique<World>();
  // Art the new scene does not use goes with the old scene.
  _world->SceneLoaded.Add([](const std::string&) {
    SpriteCache::ClearUnused();
    TextureCache::ClearUnused();
  });
  detail::RegisterEngineBindings();
  RegisterSystems();
  return true;
}

void Application::UpdateSize() {
  int w = 0, h = 0;
  _backend->GetSize(w, h);
  if (w == _width && h == _height) return;
  _width = w;
  _height = h;
  Display::SetSize(w, h);
  Screen::SetSize(w, h);
  if (_options.safeArea) {
    const Rect& a = *_options.safeArea;
    Screen::SetSafeArea(PixelRect{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width),
                                  static_cast<int>(a.height)});
  } else {
    Screen::SetSafeArea(std::nullopt);  // the whole screen, whatever an earlier run set
  }
  Input::SetScreenSize(w, h);
}

void Application::RegisterSystems() {
  // One pointer event system for the whole run, like the other persistent services.
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  _world->DontDestroyOnLoad(events);
  _world->AddSystem(Phase::Input, [] {
    Input::BeginFrame();  // takes in the events fed since the last frame
    EventSystem::Process();
  });
  TweenManager::Main().AttachTo(*_world);
  _world->AddSystem(Phase::PostUpdate, [] { AnimatorManager::Main().Update(); });
  _world->AddSystem(Phase::PostUpdate, [] { AudioSystem::Main().Update(); });
  _world->AddSystem(Phase::PostLate, [] { UI::Update(); });
  _world->AddSystem(Phase::Render, [this] {
    if (!_drawEveryFrame && _pendingShots.empty()) return;
    auto start = Clock::now();
    RenderPipeline::Main().Render(*_renderer);
    // Read back before presenting: after a swap the back buffer holds nothing reliable.
    for (const std::string& path : _pendingShots) SaveScreenshot(path);
    _pendingShots.clear();
    _backend->Present();
    _lastRenderMs = MillisecondsSince(start);
  });
  _world->AddSystem(Phase::PostRender, [this] {
    if (_firstFrameMs == 0.0) {
      _firstFrameMs = MillisecondsSinceProcessStart();
      Log::Info(fmt::format("First frame shown {:.1f} ms after start", _firstFrameMs));
    }
  });
}

void Application::HandleEvent(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) _backend->ToggleFullscreen();
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    // SDL replaces the window surface after a resize; the direct path must not keep the old one.
    if (!_backend->IsHeadless()) {
      _renderer->SetSoftwareSurface(nullptr);
      _renderer->SetSoftwareSurface(_backend->GetSurface());
    }
    UpdateSize();
  }
  // While a script drives the app, the person at the window does not.
  if (!_hasScript || e.type == SDL_QUIT) Input::FeedSdlEvent(e);
}

void Application::Frame(float dtSeconds) {
  if (!_backend->PumpEvents([this](const SDL_Event& e) { HandleEvent(&e); })) _quit = true;
  UpdateSize();
  if (_hasScript && !RunScriptStep()) {
    if (_options.headless) _quit = true;
  }
  auto start = Clock::now();
  _world->Step(dtSeconds);
  _lastFrameMs = MillisecondsSince(start);
}

bool Application::RunScriptStep() {
  // Returns false once the script has run out.
  while (_scriptPos < _script.size()) {
    const ScriptAction& a = _script[_scriptPos];
    switch (a.kind) {
      case ScriptAction::Kind::Wait:
        if (_scriptFrames == 0) _scriptFrames = std::max(1, static_cast<int>(std::lround(a.seconds * 60.0f))) + 1;
        if (--_scriptFrames > 0) return true;
        ++_scriptPos;
        continue;
      case ScriptAction::Kind::Tap:
        // Down on one frame, up on the next: a quick tap as a finger makes it.
        if (_scriptFrames == 0) {
          InjectPointer(PointerAction::Press, a.x, a.y);
          _scriptFrames = 1;
          return true;
        }
        InjectPointer(PointerAction::Release, a.x, a.y);
        _scriptFrames = 0;
        ++_scriptPos;
        return true;
      case ScriptAction::Kind::Press:
        InjectPointer(PointerAction::Press, a.x, a.y);
        ++_scriptPos;
        return true;
      case ScriptAction::Kind::Move:
        InjectPointer(PointerAction::Move, a.x, a.y);
        ++_scriptPos;
        return true;
      case ScriptAction::Kind::Release:
        InjectPointer(PointerAction::Release, a.x, a.y);
        ++_scriptPos;
        return true;
      case ScriptAction::Kind::Drag: {
        int frames = std::max(1, static_cast<int>(std::lround(a.seconds * 60.0f)));
        if (_scriptFrames == 0) {
          InjectPointer(PointerAction::Press, a.x, a.y);
          _scriptFrames = frames + 1;
          return true;
        }
        int done = frames + 1 - _scriptFrames + 1;
        float t = std::min(1.0f, static_cast<float>(done) / frames);
        float x = a.x + (a.x2 - a.x) * t, y = a.y + (a.y2 - a.y) * t;
        if (--_scriptFrames > 0) {
          InjectPointer(PointerAction::Move, x, y);
        } else {
          InjectPointer(PointerAction::Release, a.x2, a.y2);
          ++_scriptPos;
        }
        return true;
      }
      case ScriptAction::Kind::Key:
        if (_scriptFrames == 0) {
          InjectKey(a.text, true);
          _scriptFrames = 1;
          return true;
        }
        InjectKey(a.text, false);
        _scriptFrames = 0;
        ++_scriptPos;
        return true;
      case ScriptAction::Kind::Screenshot:
        // Taken from the frame drawn next, before it is presented.
        _pendingShots.push_back(a.text);
        ++_scriptPos;
        continue;
      case ScriptAction::Kind::Quit:
        _quit = true;
        ++_scriptPos;
        return true;
    }
  }
  return false;
}

int Application::Run(const std::function<void()>& start) {
  start();
  const bool fixedClock = _hasScript || _options.headless;
  auto last = Clock::now();
  while (!_quit) {
    auto frameStart = Clock::now();
    float dt = fixedClock ? 1.0f / 60.0f : std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    Frame(dt);
    if (_options.headless && !_hasScript) _quit = true;  // nothing to drive it: one frame is enough
    if (!_options.headless) {
      // Keep to the target frame rate where the renderer has no vsync (Xvfb, software).
      int fps = Screen::GetTargetFrameRate() > 0 ? Screen::GetTargetFrameRate() : 60;
      auto budget = std::chrono::duration<double>(1.0 / fps);
      auto spent = Clock::now() - frameStart;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return 0;
}

CpuImage Application::CaptureFrame() const {
  PixelBuffer pixels = _renderer->ReadPixels();
  auto image = CpuImage::FromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
  return image ? std::move(*image) : CpuImage();
}

bool Application::SaveScreenshot(const std::string& path) const {
  CpuImage image = CaptureFrame();
  if (image.IsEmpty() || !image.SavePng(path, false)) {
    Log::Error("Screenshot could not be written to " + path);
    return false;
  }
  Log::Info("Screenshot written to " + path);
  return true;
}

void Application::InjectPointer(PointerAction action, float x, float y, int pointerId) {
  Input::Feed(action == PointerAction::Press  ? InputEvent::Down(x, y, pointerId)
              : action == PointerAction::Move ? InputEvent::Move(x, y, pointerId)
                                              : InputEvent::Up(x, y, pointerId));
}

void Application::InjectKey(const std::string& name, bool down) { Input::Feed(InputEvent::Key(name, down)); }

}  // namespace engine
