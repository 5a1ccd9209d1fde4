// The AudioSource component: plays a clip once or looping, plus overlapping one-shots, with
// volume, mute and pause. Loading clips is AudioClip's job; the output device is AudioSystem's.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// A sound player on a game object. Its sounds stop when it is disabled or destroyed, and
/// volume and mute changes reach sounds already playing. Pitch is kept but not applied by any
/// backend, so a clip always lasts its length. Loop takes effect at the next Play.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  /// Sets the main clip; a different clip stops the main sound (one-shots keep playing).
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }
  /// Whether Play repeats the main clip until stopped.
  void SetLoop(bool loop) { _loop = loop; }
  bool GetLoop() const { return _loop; }
  /// Silences (true) or restores every sound of this source; muted sounds keep running.
  void SetMute(bool mute);
  bool GetMute() const { return _mute; }
  /// Sets the volume of every sound of this source (0..1, clamped), playing ones included.
  void SetVolume(float volume);
  float GetVolume() const { return _volume; }
  /// Stores the playback speed factor (1 = normal); no backend applies it.
  void SetPitch(float pitch) { _pitch = pitch; }
  float GetPitch() const { return _pitch; }
  /// Whether the main clip starts by itself the first time the source is enabled (default true).
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
  bool GetPlayOnAwake() const { return _playOnAwake; }

  /// Plays the main clip from its start, cutting the main sound if it was playing.
  void Play();
  /// Stops the main sound and every one-shot of this source.
  void Stop();
  /// Holds the main sound and the one-shots where they are.
  void Pause();
  /// Resumes what Pause held.
  void UnPause();
  /// Plays clip once over whatever is playing, at the source's volume times volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  /// True while the main clip or any one-shot of this source is sounding (held ones do not count).
  bool IsPlaying() const;
  /// Seconds into the main clip (0 when it is not playing).
  float GetTime() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  struct Voice {
    VoiceId id = 0;
    float volumeScale = 1.0f;
    bool paused = false;
  };

  /// Stops every voice and forgets it (also when the backend is closing).
  void StopAllVoices();
  /// The volume a voice of this source plays at (mute and clamping applied).
  float VoiceVolume(float volumeScale) const;
  void ApplyVolume();
  bool CanPlay(const char* what) const;

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _everEnabled = false;
  bool _registered = false;
  Voice _main;
  std::vector<Voice> _oneShots;
};

}  // namespace engine
