/*
 * Wraps a headless Application so that a test can drive it frame by frame, with input, log and
 * files under its control. The constructor sets the locale, data folder and log capture before it
 * starts the app, and the destructor undoes them after the app is gone. Input helpers inject an
 * event and then step, so that each event gets a frame of its own. Points are window pixels with
 * the origin at the top left, while the camera code works from the bottom left.
 */
#include "engine/app/TestHost.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pandelby-test-XXXXXX").string();
  // mkdtemp overwrites the X's in the buffer it is given, so pattern holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(Options options) : _options(std::move(options)) {
  if (!_options.locale.empty()) {
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
      const char* old = std::getenv(name);
      // The old value is copied before setenv, which may invalidate the pointer from getenv.
      // nullopt records that the variable was unset, which differs from being empty.
      _savedLocale.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, _options.locale.c_str(), 1);
    }
  }
  _dataDir = _options.dataDir;
  if (_dataDir.empty()) {
    _dataDir = MakeTempDir();
    _ownsDataDir = true;
  }
  CommandLine cl;
  cl.headless = true;
  cl.width = _options.width;
  cl.height = _options.height;
  cl.safeArea = _options.safeArea;
  cl.dataDir = _dataDir;
  cl.lang = _options.lang;
  cl.seed = _options.seed;
  Log::SetEcho(false);
  // Capture begins before the app exists so that lines logged during start-up can be tested too.
  Log::BeginCapture();
  _app = std::make_unique<Application>(cl);
  std::string error;
  if (!_app->Init(error)) Log::Error("TestHost could not start the app: " + error);
  // Drawing is what costs in a sanitised build; layout and raycasts do not need it.
  _app->SetDrawEveryFrame(false);
}

bool TestHost::Screenshot(const std::string& path) {
  // The request must be queued before the step, since frames without one are not drawn.
  _app->RequestScreenshot(path);
  Step();
  return std::filesystem::exists(path);
}

TestHost::~TestHost() {
  // The app is destroyed first, while its folder, the locale and the log capture are still in
  // place.
  _app.reset();
  Log::EndCapture();
  Log::SetEcho(true);
  if (_ownsDataDir && !_dataDir.empty()) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(_dataDir, ec);
  }
  for (const auto& [name, old] : _savedLocale) {
    if (old) setenv(name.c_str(), old->c_str(), 1);
    else unsetenv(name.c_str());
  }
}

void TestHost::Start(const std::function<void()>& start) {
  start();
  Step();
}

void TestHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) _app->Frame(1.0f / 60.0f);
}

// Rounds to the nearest frame but runs at least one: 0.04 s gives 2.4 + 0.5, cut to 2 frames, and
// 0 s gives 1.
void TestHost::StepSeconds(float seconds) { Step(std::max(1, static_cast<int>(seconds * 60.0f + 0.5f))); }

bool TestHost::StepUntil(const std::function<bool()>& pred, float maxSeconds) {
  int frames = static_cast<int>(maxSeconds * 60.0f);
  for (int i = 0; i < frames; ++i) {
    if (pred()) return true;
    Step();
  }
  // One last test after the final frame, so a condition met by that frame counts. With maxSeconds
  // at 0 this is the only test.
  return pred();
}

void TestHost::Tap(float x, float y) {
  _app->InjectPointer(Application::PointerAction::Press, x, y);
  Step();
  _app->InjectPointer(Application::PointerAction::Release, x, y);
  Step();
}

bool TestHost::TapObject(const std::string& path) {
  auto p = ScreenPointOf(path);
  if (!p) return false;
  Tap(p->x, p->y);
  return true;
}

void TestHost::Drag(Vector2 from, Vector2 to, float seconds) {
  int frames = std::max(2, static_cast<int>(seconds * 60.0f));
  _app->InjectPointer(Application::PointerAction::Press, from.x, from.y);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // i starts at 1 because the press already happened at from. At 0.3 s there are 18 moves, the
    // first at 1/18 of the way and the last at fraction 1; press and release add two more frames.
    Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / frames);
    _app->InjectPointer(Application::PointerAction::Move, p.x, p.y);
    Step();
  }
  _app->InjectPointer(Application::PointerAction::Release, to.x, to.y);
  Step();
}

std::optional<Vector2> TestHost::ScreenPointOf(const std::string& path) {
  GameObject* go = Find(path);
  if (!go) return std::nullopt;
  Vector2 screen;  // pixels, origin bottom-left
  if (auto* rt = dynamic_cast<RectTransform*>(go->GetTransform())) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Canvas* canvas = go->GetComponentInParent<Canvas>();
    const Camera* cam = canvas ? canvas->GetRootCanvas()->GetEventCamera() : nullptr;
    // Corners 0 and 2 are diagonal, so their midpoint is the centre even when the rectangle is
    // rotated.
    Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    screen = RectTransformUtility::WorldToScreenPoint(cam, mid);
  } else if (Camera* cam = Camera::Main()) {
    screen = cam->WorldToScreenPoint(go->GetTransform()->GetPosition());
  } else {
    return std::nullopt;
  }
  // Flips y to the top-left origin that InjectPointer expects: in a frame 720 high, 100 from the
  // bottom becomes 620.
  return Vector2(screen.x, static_cast<float>(_app->GetHeight()) - screen.y);
}

GameObject* TestHost::Find(const std::string& path) const { return _app->GetWorld().Find(path); }

bool TestHost::IsActive(const std::string& path) const {
  GameObject* go = Find(path);
  return go && go->IsActiveInHierarchy();
}

bool TestHost::LoggedInOrder(const std::vector<std::string>& lines) const {
  size_t next = 0;
  for (const auto& line : Log::Captured()) {
    // One pass is enough: each captured line can satisfy only the next expected one, and the whole
    // text must be equal. Expecting the same line twice therefore needs two captured copies, and
    // an empty list holds at once.
    if (next < lines.size() && line.text == lines[next]) ++next;
  }
  return next == lines.size();
}

void TestHost::ClearLog() { Log::BeginCapture(); }

}  // namespace engine
