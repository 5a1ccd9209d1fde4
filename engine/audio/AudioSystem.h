// The audio manager: picks the backend (sound device or null), keeps the master volume and the
// global pause, and moves sounds on once per frame. What plays when is the sources' business.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

/// Owns the backend every AudioSource plays through. The application calls Init at boot,
/// registers Update with World::AddSystem(Phase::PostUpdate, ...) and calls Shutdown at exit.
/// Before Init (and after Shutdown) sources are silent and never report playing.
class AudioSystem {
 public:
  /// The process-wide audio system that sources and clips use.
  static AudioSystem& Main();

  AudioSystem() = default;
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Opens the sound device, or the null backend when headless or when no device opens (warned).
  void Init(bool headless);
  /// Plays through backend instead (tests, custom output), replacing any open backend.
  void Init(std::unique_ptr<AudioBackend> backend);
  /// Stops every sound and closes the backend; master volume and pause return to their defaults.
  void Shutdown();
  bool IsInitialized() const { return _backend != nullptr; }
  /// The open backend, or nullptr before Init.
  AudioBackend* GetBackend() const { return _backend.get(); }

  /// Once per frame: moves sounds on by the frame's unscaled time (audio ignores the time scale).
  void Update();
  /// Moves sounds on by dtSeconds.
  void Update(float dtSeconds);

  /// Scales every sound, including those already playing (0..1, clamped).
  void SetMasterVolume(float volume);
  float GetMasterVolume() const { return _masterVolume; }
  /// Holds (true) or resumes (false) every sound; held sounds still count as playing.
  void Pause(bool paused);
  bool IsPaused() const { return _paused; }

  /// Called by AudioSource when it wakes; the system drops its sounds when the backend closes.
  void Register(AudioSource* source);
  /// Called by AudioSource when it is destroyed.
  void Unregister(AudioSource* source);

 private:
  void CloseBackend();
  void Adopt(std::unique_ptr<AudioBackend> backend);

  std::unique_ptr<AudioBackend> _backend;
  std::vector<AudioSource*> _sources;
  float _masterVolume = 1.0f;
  bool _paused = false;
};

}  // namespace engine
