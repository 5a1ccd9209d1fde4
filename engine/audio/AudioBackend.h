// The interface between audio sources and what makes the sound: the SDL_mixer device or the null
// backend that plays on the virtual clock. Which one runs is AudioSystem's choice.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;

/// A sound started by a backend; 0 means none. Ids are never reused within a run.
using VoiceId = uint64_t;

/// Plays clips as voices. Called on the main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// A short name for logs ("mixer", "null").
  virtual const char* GetName() const = 0;
  /// True when clips must go through Decode before this backend can play them.
  virtual bool NeedsDecoding() const = 0;
  /// Decodes a sound file's bytes into clip for playing here; false with the reason in error.
  virtual bool Decode(AudioClip& clip, std::span<const uint8_t> bytes, std::string& error) = 0;

  /// Starts clip at volume (0..1), once or looping; returns 0 when it cannot sound.
  virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  /// Ends a voice now; ended or unknown voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  /// Holds or resumes one voice; a held voice keeps its place and stays active.
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  /// Changes the volume (0..1) of a voice that is already sounding.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// True from Play until the voice ends or is stopped; held voices count as active.
  virtual bool IsActive(VoiceId voice) const = 0;
  /// Seconds into its clip the voice has played (0 for unknown voices).
  virtual float GetTime(VoiceId voice) const = 0;
  /// How many voices are active.
  virtual int GetActiveVoiceCount() const = 0;

  /// Scales every voice, present and future (0..1).
  virtual void SetMasterVolume(float volume) = 0;
  /// Holds or resumes every voice, keeping each voice's own pause; new voices start held.
  virtual void SetPausedAll(bool paused) = 0;
  /// Once per frame: moves play positions on by dtSeconds and retires voices that ended.
  virtual void Update(float dtSeconds) = 0;

 protected:
  /// A fresh voice id, unique across every backend of the run.
  static VoiceId NextVoiceId();
};

}  // namespace engine
