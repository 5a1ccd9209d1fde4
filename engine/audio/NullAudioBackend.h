// The backend for headless runs and tests: no device, voices play on the virtual clock (the dt
// given to Update) and end when their clip's length has passed. It records what was played.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/detail/PlayHead.h"

namespace engine {

/// Silent playback with real timing, so "wait until the sound ends" works without a device.
/// Pitch is ignored here as on the mixer, so durations match the device's.
class NullAudioBackend final : public AudioBackend {
 public:
  /// One Play call, as the backend received it.
  struct PlayRecord {
    std::string clip;  ///< the clip's name
    float volume;      ///< voice volume at start, 0..1 (0 when started muted; master not applied)
    bool loop;
  };
  /// How many records are kept; older ones are dropped so long headless runs stay small.
  static constexpr size_t MAX_RECORDS = 4096;

  const char* GetName() const override { return "null"; }
  bool NeedsDecoding() const override { return false; }
  bool Decode(AudioClip& clip, std::span<const uint8_t> bytes, std::string& error) override;

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsActive(VoiceId voice) const override;
  float GetTime(VoiceId voice) const override;
  int GetActiveVoiceCount() const override { return static_cast<int>(_voices.size()); }

  void SetMasterVolume(float volume) override { _masterVolume = volume; }
  void SetPausedAll(bool paused) override { _pausedAll = paused; }
  void Update(float dtSeconds) override;

  /// Every Play so far, oldest first (at most MAX_RECORDS).
  const std::deque<PlayRecord>& GetPlayed() const { return _played; }
  /// Forgets the records (voices keep playing).
  void ClearPlayed() { _played.clear(); }
  /// The active voices, oldest first.
  std::vector<VoiceId> GetActiveVoices() const;
  /// The voice's own volume, 0..1, or -1 when the voice is not active.
  float GetVolume(VoiceId voice) const;
  /// True when the voice is active and held by its own pause.
  bool IsPaused(VoiceId voice) const;
  float GetMasterVolume() const { return _masterVolume; }
  bool IsPausedAll() const { return _pausedAll; }

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    detail::PlayHead head;
  };

  std::map<VoiceId, Voice> _voices;
  std::deque<PlayRecord> _played;
  float _masterVolume = 1.0f;
  bool _pausedAll = false;
};

}  // namespace engine
