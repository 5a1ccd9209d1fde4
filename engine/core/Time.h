// The frame clock seen by game code: scaled and unscaled delta and time, time scale,
// frame count. The World advances it; nothing here reads the wall clock.
#pragma once

namespace engine {

class Time {
public:
  /// Seconds of scaled time of this frame.
  static float DeltaTime() { return _deltaTime; }
  /// Seconds of real time of this frame, unaffected by the time scale.
  static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
  /// Seconds of scaled time since start.
  static float TimeSinceStart() { return static_cast<float>(_time); }
  /// Seconds of unscaled time since start.
  static float UnscaledTime() { return static_cast<float>(_unscaledTime); }
  /// Seconds of unscaled time since start (the same clock; kept for readability).
  static float RealtimeSinceStartup() { return static_cast<float>(_unscaledTime); }
  /// A delta smoothed over recent frames, seconds.
  static float SmoothDeltaTime() { return _smoothDeltaTime; }
  static float TimeScale() { return _timeScale; }
  /// Sets how fast scaled time runs (0 pauses it).
  static void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
  /// Seconds between physics steps.
  static float FixedDeltaTime() { return _fixedDeltaTime; }
  static int FrameCount() { return _frameCount; }
  /// The most real time one frame may take, seconds; longer frames are cut to it.
  static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

  /// Starts a new frame of dtSeconds real time (called by the World).
  static void Advance(float dtSeconds);
  /// Back to zero (a new World).
  static void Reset();

private:
  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline double _time = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline float _smoothDeltaTime = 0.0f;
  static inline float _timeScale = 1.0f;
  static inline float _fixedDeltaTime = 0.02f;
  static inline int _frameCount = 0;
};

}  // namespace engine
