/*
 * Collects input events and turns them into a state that stays fixed for a whole frame. Feed and
 * FeedSdlEvent only add to a queue; BeginFrame clears last frame's one-frame flags, applies the
 * queued events in order and rebuilds the pointer list. An event that would hide a phase, such as
 * a release in the same frame as its press, stays queued for the next frame. The queries then read
 * that state, and can present the mouse as a touch or the first finger as the mouse.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Time.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

// A touch from its press until the frame after it ends. A new one has began set, and BeginFrame
// clears it; an ended or canceled one stays listed for one frame so its last phase can be read.
struct Finger {
  int id;
  Vector2 position;
  Vector2 delta;
  bool held = true;
  bool began = true;
  bool ended = false;
  bool canceled = false;
  int tapCount = 1;
};

// Arrays are indexed by button: 0 left, 1 right, 2 middle. held lasts as long as the press, while
// down and up last one frame.
struct Mouse {
  bool seen = false;
  Vector2 position;
  Vector2 delta;
  bool held[3] = {false, false, false};
  bool down[3] = {false, false, false};
  bool up[3] = {false, false, false};
};

struct State {
  std::vector<InputEvent> queue;
  // Events put off while BeginFrame runs; it is swapped with queue at the end, so both keep their
  // memory.
  std::vector<InputEvent> deferred;
  std::vector<Finger> fingers;
  Mouse mouse;
  std::vector<std::string> keysHeld, keysDown, keysUp;
  std::vector<Input::PointerState> pointers;
  // Zero means no size was set, and the Display size is used instead.
  int screenW = 0, screenH = 0;
  int primary = -1;  // the finger that stands in for mouse button 0
  // Far in the past, so a touch right after the start does not pair up with a tap that never
  // happened.
  float lastTapTime = -100.0f;
  Vector2 lastTapPos;
  int lastTapCount = 0;
  // SDL's finger ids mapped to small ids, each entry kept from finger down to finger up.
  std::map<SDL_FingerID, int> sdlFingers;
};

State& S() {
  static State s;
  return s;
}

int ScreenHeight() { return S().screenH > 0 ? S().screenH : Display::GetHeight(); }
int ScreenWidth() { return S().screenW > 0 ? S().screenW : Display::GetWidth(); }

// Events count y down from the top while the screen state counts it up from the bottom: at a
// height of 1080, y = 100 becomes 980.
Vector2 ToScreen(float x, float y) { return {x, static_cast<float>(ScreenHeight()) - y}; }

bool Has(const std::vector<std::string>& v, std::string_view k) {
  return std::find(v.begin(), v.end(), k) != v.end();
}

Finger* FindFinger(int id) {
  for (Finger& f : S().fingers) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

bool Blocked(const std::vector<int>& blocked, int id) {
  return std::find(blocked.begin(), blocked.end(), id) != blocked.end();
}

// Applies one event; false when it must wait for the next frame so this frame can show a phase.
bool Apply(const InputEvent& e) {
  State& s = S();
  const Vector2 p = ToScreen(e.x, e.y);
  const int b = std::clamp(e.button, 0, 2);
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      if (e.pointerId < 0) {
        // The button was released earlier in this frame; pressing it now would show up and down
        // together.
        if (s.mouse.up[b]) return false;
        s.mouse.seen = true;
        // Adds up, so several moves within one frame give their total.
        s.mouse.delta += p - s.mouse.position;
        s.mouse.position = p;
        if (!s.mouse.held[b]) s.mouse.held[b] = s.mouse.down[b] = true;
        return true;
      } else {
        Finger* f = FindFinger(e.pointerId);
        // The old touch with this id is still listed for this frame, so the new one waits until
        // BeginFrame has removed it.
        if (f && (f->ended || f->canceled)) return false;
        if (f) return true;  // already down
        bool anyDown =
            std::any_of(s.fingers.begin(), s.fingers.end(), [](const Finger& g) { return g.held; });
        // Returning true consumes the press. The finger is never listed, so its later moves and
        // release find nothing and are ignored too.
        if (!Input::multiTouchEnabled && anyDown) return true;  // dropped
        Finger nf{e.pointerId, p, {}};
        float now = Time::UnscaledTime();
        // Time and distance run from the previous tap's release to this press. A close and quick
        // one continues the count, so three in a row give 1, 2, 3.
        if (now - s.lastTapTime < Input::MULTI_TAP_SECONDS &&
            Vector2::Distance(p, s.lastTapPos) < Input::MULTI_TAP_PIXELS) {
          nf.tapCount = s.lastTapCount + 1;
        }
        s.fingers.push_back(nf);
        // Later fingers do not take over while the first is down, and a finger already down is not
        // promoted when the first one lifts.
        if (s.primary < 0) s.primary = e.pointerId;
        return true;
      }
    case InputEvent::Type::PointerMove:
      if (e.pointerId < 0) {
        s.mouse.seen = true;
        s.mouse.delta += p - s.mouse.position;
        s.mouse.position = p;
      } else if (Finger* f = FindFinger(e.pointerId); f && f->held) {
        f->delta += p - f->position;
        f->position = p;
      }
      return true;
    case InputEvent::Type::PointerUp:
    case InputEvent::Type::PointerCancel:
      if (e.pointerId < 0) {
        // The press was applied in this same frame, so the release waits to let the down state be
        // seen.
        if (s.mouse.down[b]) return false;
        s.mouse.delta += p - s.mouse.position;
        s.mouse.position = p;
        if (s.mouse.held[b]) {
          s.mouse.held[b] = false;
          s.mouse.up[b] = true;
        }
        return true;
      } else {
        Finger* f = FindFinger(e.pointerId);
        if (!f || !f->held) return true;
        if (f->began) return false;
        f->delta += p - f->position;
        f->position = p;
        f->held = false;
        f->ended = e.type == InputEvent::Type::PointerUp;
        f->canceled = !f->ended;
        // A canceled touch is not a tap, so it leaves the tap history as it was.
        if (f->ended) {
          s.lastTapTime = Time::UnscaledTime();
          s.lastTapPos = p;
          s.lastTapCount = f->tapCount;
        }
        return true;
      }
    case InputEvent::Type::KeyDown:
      // Keys follow the same rule as buttons: down and up of one key never fall in the same frame.
      if (Has(s.keysUp, e.key)) return false;
      if (!Has(s.keysHeld, e.key)) {
        s.keysHeld.push_back(e.key);
        s.keysDown.push_back(e.key);
      }
      return true;
    case InputEvent::Type::KeyUp:
      if (Has(s.keysDown, e.key)) return false;
      if (Has(s.keysHeld, e.key)) {
        std::erase(s.keysHeld, e.key);
        s.keysUp.push_back(e.key);
      }
      return true;
  }
  return true;
}

// Lowercases SDL's key name and renames a few. SDL calls the main key "Return", so it stays
// "return" and "enter" means the keypad one.
std::string KeyName(SDL_Keycode sym) {
  std::string name = SDL_GetKeyName(sym);
  // Passing a negative char to std::tolower is undefined, hence the step through unsigned char for
  // non-ASCII names.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "pageup") return "page up";
  if (name == "pagedown") return "page down";
  if (name == "keypad enter") return "enter";
  if (name == "ac back") return "escape";  // Android's back button
  return name;
}

}  // namespace

// Nothing changes until the next BeginFrame, so queries give the same answers throughout a frame.
void Input::Feed(const InputEvent& event) { S().queue.push_back(event); }

void Input::SetScreenSize(int width, int height) {
  S().screenW = width;
  S().screenH = height;
}

// Forgets the SDL finger ids as well, so a finger that is still down is ignored until it is
// pressed again. Only the screen size set by the caller is kept.
void Input::Reset() {
  State& s = S();
  int w = s.screenW, h = s.screenH;
  s = State{};
  s.screenW = w;
  s.screenH = h;
}

void Input::BeginFrame() {
  State& s = S();
  // Fingers that ended last frame are gone now; the rest start the frame still.
  std::erase_if(s.fingers, [](const Finger& f) { return f.ended || f.canceled; });
  // Must follow the removal above: the primary finger stays valid during the frame in which it
  // ends, so its button-up can be read.
  if (s.primary >= 0 && !FindFinger(s.primary)) s.primary = -1;
  for (Finger& f : s.fingers) {
    f.began = false;
    f.delta = {};
  }
  s.mouse.delta = {};
  for (int b = 0; b < 3; ++b) s.mouse.down[b] = s.mouse.up[b] = false;
  s.keysDown.clear();
  s.keysUp.clear();

  // A pointer or key that went down and up between two frames shows each phase for a frame:
  // once an event must wait, the later events of that pointer or key wait with it.
  s.deferred.clear();
  std::vector<int> blockedPointers;
  std::vector<std::string> blockedKeys;
  for (const InputEvent& e : s.queue) {
    bool isKey = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp;
    // Left, right and middle become -1, -2 and -3, so a waiting left button does not hold up the
    // right one.
    int pid = e.pointerId < 0 ? -1 - std::clamp(e.button, 0, 2) : e.pointerId;  // mouse buttons apart
    // Mouse moves share the left button's key. They wait behind a deferred left event, so a later
    // move cannot overtake it.
    if (e.type == InputEvent::Type::PointerMove && e.pointerId < 0) pid = -1;
    bool blocked = isKey ? Has(blockedKeys, e.key) : Blocked(blockedPointers, pid);
    // For a key fed down, up, down in one frame: the first frame applies the down and defers the
    // rest, the second applies the up, the third applies the last down.
    if (!blocked && Apply(e)) continue;
    s.deferred.push_back(e);
    if (isKey) {
      blockedKeys.push_back(e.key);
    } else {
      blockedPointers.push_back(pid);
    }
  }
  // Deferred events now lead the queue, so anything fed later is applied after them.
  std::swap(s.queue, s.deferred);

  s.pointers.clear();
  // Until a mouse event arrives there is no mouse pointer, so touch-only devices do not get one
  // resting at the origin. Only the left button is reported here.
  if (s.mouse.seen) {
    s.pointers.push_back(
        {-1, s.mouse.position, s.mouse.delta, s.mouse.held[0], s.mouse.down[0], s.mouse.up[0], false});
  }
  for (const Finger& f : s.fingers) {
    // A canceled finger counts as released too, and the last field tells the two apart.
    s.pointers.push_back({f.id, f.position, f.delta, f.held, f.began, f.ended || f.canceled, f.canceled});
  }
}

const std::vector<Input::PointerState>& Input::GetPointers() { return S().pointers; }

namespace {
bool MouseAsTouch() {
  const State& s = S();
  // Includes the frame of the release so that the Ended phase is reported. Real fingers take
  // precedence.
  return Input::simulateTouchesWithMouse && s.fingers.empty() && (s.mouse.held[0] || s.mouse.up[0]);
}
const Finger* Primary() {
  return Input::simulateMouseWithTouches && S().primary >= 0 ? FindFinger(S().primary) : nullptr;
}
// The order decides: a touch that begins and moves in one frame is Began, not Moved.
TouchPhase PhaseOf(bool began, bool ended, bool canceled, Vector2 delta) {
  if (began) return TouchPhase::Began;
  if (canceled) return TouchPhase::Canceled;
  if (ended) return TouchPhase::Ended;
  return delta.SqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
}
}  // namespace

int Input::TouchCount() {
  if (!S().fingers.empty()) return static_cast<int>(S().fingers.size());
  return MouseAsTouch() ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  const State& s = S();
  Touch t;
  t.deltaTime = Time::UnscaledDeltaTime();
  if (!s.fingers.empty()) {
    // A bad index returns a default Touch that has only deltaTime set.
    if (index < 0 || index >= static_cast<int>(s.fingers.size())) return t;
    const Finger& f = s.fingers[static_cast<size_t>(index)];
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.delta;
    t.phase = PhaseOf(f.began, f.ended, f.canceled, f.delta);
    t.tapCount = f.tapCount;
    return t;
  }
  if (index != 0 || !MouseAsTouch()) return t;
  t.fingerId = 0;
  t.position = s.mouse.position;
  t.deltaPosition = s.mouse.delta;
  t.phase = PhaseOf(s.mouse.down[0], s.mouse.up[0], false, s.mouse.delta);
  return t;
}

bool Input::GetMouseButton(int button) {
  if (button < 0 || button > 2) return false;
  if (S().mouse.held[button]) return true;
  const Finger* p = Primary();
  // The primary finger stands in for button 0 only; buttons 1 and 2 come from the mouse alone.
  return button == 0 && p && p->held;
}

bool Input::GetMouseButtonDown(int button) {
  if (button < 0 || button > 2) return false;
  if (S().mouse.down[button]) return true;
  const Finger* p = Primary();
  return button == 0 && p && p->began;
}

bool Input::GetMouseButtonUp(int button) {
  if (button < 0 || button > 2) return false;
  if (S().mouse.up[button]) return true;
  const Finger* p = Primary();
  // A canceled touch also reports button-up, so code that saw the press gets its end.
  return button == 0 && p && (p->ended || p->canceled);
}

Vector3 Input::MousePosition() {
  if (const Finger* p = Primary()) return p->position;
  return S().mouse.position;
}

// Names must match exactly as fed; those from SDL events are lowercase, as KeyName makes them.
bool Input::GetKey(std::string_view key) { return Has(S().keysHeld, key); }
bool Input::GetKeyDown(std::string_view key) { return Has(S().keysDown, key); }
bool Input::GetKeyUp(std::string_view key) { return Has(S().keysUp, key); }

bool Input::AnyKey() {
  const State& s = S();
  return !s.keysHeld.empty() || s.mouse.held[0] || s.mouse.held[1] || s.mouse.held[2];
}

bool Input::AnyKeyDown() {
  const State& s = S();
  return !s.keysDown.empty() || s.mouse.down[0] || s.mouse.down[1] || s.mouse.down[2];
}

void Input::FeedSdlEvent(const SDL_Event& e) {
  State& s = S();
  // Window coordinates are points; the screen is in pixels (they differ on high-DPI displays).
  auto toPixels = [&](Uint32 windowId, float& x, float& y) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    // With no such window the coordinates are passed on unscaled.
    if (!w) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      // A window 800 points wide on a 1600 pixel screen turns x = 100 into 200.
      x *= static_cast<float>(ScreenWidth()) / ww;
      y *= static_cast<float>(ScreenHeight()) / wh;
    }
  };
  // SDL numbers middle before right, while this input state has right as 1 and middle as 2.
  auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry these
      // Extra buttons must be dropped here, because the button lambda would turn them into the
      // left one.
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT &&
          e.button.button != SDL_BUTTON_MIDDLE) {
        return;
      }
      float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
      toPixels(e.button.windowID, x, y);
      InputEvent ev{
          e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
          -1,
          button(e.button.button),
          x,
          y,
          {}};
      Feed(ev);
      return;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      float x = static_cast<float>(e.motion.x), y = static_cast<float>(e.motion.y);
      toPixels(e.motion.windowID, x, y);
      Feed(InputEvent::Move(x, y));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions from 0 to 1 of the window, so they are scaled
      // directly and need no toPixels.
      float x = e.tfinger.x * ScreenWidth(), y = e.tfinger.y * ScreenHeight();
      int id;
      if (auto it = s.sdlFingers.find(e.tfinger.fingerId); it != s.sdlFingers.end()) {
        id = it->second;
      } else {
        // A motion or release of a finger with no known press, for example after Reset, is
        // ignored.
        if (e.type != SDL_FINGERDOWN) return;
        id = 0;  // the lowest free id, as fingers are numbered on phones
        // With ids 0 and 2 in use, the new finger gets 1.
        while (std::any_of(s.sdlFingers.begin(), s.sdlFingers.end(),
                           [id](const auto& kv) { return kv.second == id; })) {
          ++id;
        }
        s.sdlFingers[e.tfinger.fingerId] = id;
      }
      InputEvent::Type type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                              : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                       : InputEvent::Type::PointerMove;
      Feed({type, id, 0, x, y, {}});
      // The id is free for the next finger at once. If that one lands in the same frame, Apply
      // holds its press back until the ended touch has been removed.
      if (e.type == SDL_FINGERUP) s.sdlFingers.erase(e.tfinger.fingerId);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat would queue presses for a key that is already held.
      if (e.key.repeat) return;
      Feed(InputEvent::Key(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN));
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Buttons released outside the window never come back; let go of everything held.
        for (int b = 0; b < 3; ++b) {
          // The stored position has y pointing up, so it is flipped back to event form here; Apply
          // flips it again.
          if (s.mouse.held[b])
            Feed({InputEvent::Type::PointerUp,
                  -1,
                  b,
                  s.mouse.position.x,
                  static_cast<float>(ScreenHeight()) - s.mouse.position.y,
                  {}});
        }
        // Feed only appends to the queue, so keysHeld does not change while it is walked.
        for (const std::string& k : s.keysHeld) Feed(InputEvent::Key(k, false));
      }
      return;
    default:
      return;
  }
}

}  // namespace engine
