// One global audio channel (music or sound effects): an audio player the parent can switch
// off, with the choice kept in the preference store. What plays on it is the caller's choice.
#pragma once
#include <memory>

#include "Core/Audio/ChannelType.h"
#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Merrowind {

/// Drives the AudioSource on its own object; add the AudioSource first.
class Channel : public engine::Component {
public:
  // Scene data.
  Merrowind::ChannelType _channelType = Merrowind::ChannelType::Sound;
  /// Whether the player starts by itself when the channel is on (the music channel).
  bool _playOnAwake = false;

  /// Whether the parent has the channel on.
  bool IsOn() const { return _isOn; }
  /// Which channel this is.
  Merrowind::ChannelType ChannelType() const { return _channelType; }

  /// Switches the channel off when on and on when off, and stores the choice.
  void Toggle();
  /// Applies the on/off state to the player and stores it.
  void UpdateSource();
  /// Plays the current clip from its start (cutting the one still playing), only when on.
  void TriggerSoundEffect();
  /// Makes clip the channel's and the player's clip.
  void SetClip(std::shared_ptr<engine::AudioClip> clip);
  /// Sets the player's mute flag.
  void Mute(bool mute);
  /// Stops playback (true) or starts it again from the clip's start (false).
  void Stop(bool stop);

  const std::shared_ptr<engine::AudioClip>& GetClip() const { return _clip; }
  engine::AudioSource* GetAudioSource() const { return _audioSource; }

protected:
  void Awake() override;

private:
  void StartPlaying();

  engine::AudioSource* _audioSource = nullptr;  // same object, same lifetime
  bool _isOn = true;
  std::shared_ptr<engine::AudioClip> _clip;
};

}  // namespace Merrowind
