// The sound-device backend over SDL_mixer: one mixer channel per voice, channels added when all
// are busy, ends of sounds noticed on the audio thread and settled on the main thread.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/detail/PlayHead.h"

namespace engine {

/// Plays clips decoded to the device format (44100 Hz, stereo, 16-bit). Pitch is not supported
/// by SDL_mixer's channels and is ignored. Only one may be open at a time.
class MixerAudioBackend final : public AudioBackend {
 public:
  /// Output rate of the device, Hz.
  static constexpr int FREQUENCY = 44100;
  /// Output channels (stereo).
  static constexpr int OUTPUT_CHANNELS = 2;
  /// Mixer channels opened at first; more are added on demand.
  static constexpr int INITIAL_CHANNELS = 8;
  /// The most mixer channels ever allocated (sounds beyond are dropped with a warning).
  static constexpr int MAX_CHANNELS = 1024;

  /// Opens the sound device; nullptr with the reason in error when it cannot.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  const char* GetName() const override { return "mixer"; }
  bool NeedsDecoding() const override { return true; }
  bool Decode(AudioClip& clip, std::span<const uint8_t> bytes, std::string& error) override;

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsActive(VoiceId voice) const override;
  float GetTime(VoiceId voice) const override;
  int GetActiveVoiceCount() const override;

  void SetMasterVolume(float volume) override;
  void SetPausedAll(bool paused) override;
  void Update(float dtSeconds) override;

  /// How many mixer channels are allocated now.
  int GetChannelCount() const { return static_cast<int>(_channels.size()); }

 private:
  struct Channel {
    VoiceId voice = 0;                // 0: free, and its last end (if any) has been settled
    std::shared_ptr<AudioClip> clip;  // keeps the decoded sound alive while the channel uses it
    bool loop = false;
    bool paused = false;
    detail::PlayHead head;
  };

  MixerAudioBackend() = default;
  /// Frees the channels whose sounds the audio thread reported finished.
  void Settle();
  int FindFreeChannel();
  const Channel* Find(VoiceId voice) const;

  std::vector<Channel> _channels;
  std::unordered_map<VoiceId, int> _channelOf;
  bool _pausedAll = false;
  bool _warnedFull = false;
};

}  // namespace engine
