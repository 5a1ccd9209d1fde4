// Routines: C++20 coroutines started from a component that wait for seconds, frames,
// the end of the frame or a condition. The World resumes them; stopping destroys the frame.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// What a suspended routine waits for.
struct WaitSpec {
  enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, While };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;  // how long, for the two Seconds kinds
  std::function<bool()> predicate;
};

/// The return type of a routine: `Routine Blink() { co_await Wait(0.5f); ... }`.
/// @warning a routine written as a lambda must not capture by reference; prefer member functions.
class Routine {
public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }
  /// Gives the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(_handle, {}); }
  bool Valid() const { return static_cast<bool>(_handle); }

  /// Awaiting a routine runs it as a child and resumes when it has finished.
  struct ChildAwaiter {
    Routine& child;
    bool await_ready() const noexcept { return !child.Valid(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() & { return {*this}; }
  ChildAwaiter operator co_await() && { return {*this}; }

private:
  Handle _handle;
};

/// Names a started routine so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

/// The awaitable every wait returns.
struct WaitAwaiter {
  WaitSpec request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled time (at least until the next frame).
inline WaitAwaiter Wait(float seconds) { return {{WaitSpec::Kind::Seconds, seconds, {}}}; }
/// Waits this many seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(float seconds) { return {{WaitSpec::Kind::SecondsRealtime, seconds, {}}}; }
/// Waits until the next frame's update.
inline WaitAwaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0, {}}}; }
/// Waits until this frame has been drawn.
inline WaitAwaiter EndOfFrame() { return {{WaitSpec::Kind::EndOfFrame, 0, {}}}; }
/// Waits, checking once a frame, until pred is true.
inline WaitAwaiter Until(std::function<bool()> pred) { return {{WaitSpec::Kind::Until, 0, std::move(pred)}}; }
/// Waits, checking once a frame, while pred is true.
inline WaitAwaiter While(std::function<bool()> pred) { return {{WaitSpec::Kind::While, 0, std::move(pred)}}; }

}  // namespace engine
