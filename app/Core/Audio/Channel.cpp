#include "Core/Audio/Channel.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Merrowind {

void Channel::Awake() {
  _audioSource = GetComponent<engine::AudioSource>();
  if (!_audioSource) {
    engine::Log::Warning(fmt::format("Channel {} on \"{}\" has no AudioSource", ChannelTypeName(_channelType),
                                     GetGameObject()->GetName()));
  } else if (!_clip) {
    _clip = _audioSource->GetClip();  // the authored clip (the background music) counts as set
  }
  _isOn = engine::PreferenceStore::Main().GetInt(ChannelSettingKey(_channelType), 1) == 1;
  UpdateSource();
}

void Channel::UpdateSource() {
  if (_audioSource) {
    if (_isOn) {
      _audioSource->SetMute(false);
      _audioSource->SetPlayOnAwake(_playOnAwake);
      if (_playOnAwake && !_audioSource->IsPlaying()) StartPlaying();
    } else {
      _audioSource->SetMute(true);
      _audioSource->SetPlayOnAwake(false);
      _audioSource->Stop();
    }
  }
  // Saved at once only when it changed: a toggle must survive the app being killed, but the
  // same value written at every launch is not worth a disk write.
  engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
  const std::string key = ChannelSettingKey(_channelType);
  const int value = _isOn ? 1 : 0;
  const bool changed = !prefs.HasKey(key) || prefs.GetInt(key, 1) != value;
  prefs.SetInt(key, value);
  if (changed) prefs.Save();
}

void Channel::StartPlaying() {
  // Before its own first enable the player starts by itself; playing it here would only warn.
  if (_audioSource->IsActiveAndEnabled()) _audioSource->Play();
}

void Channel::Toggle() {
  _isOn = !_isOn;
  UpdateSource();
}

void Channel::TriggerSoundEffect() {
  if (!_isOn || !_audioSource) return;
  StartPlaying();  // Play restarts the main clip, so a new effect cuts the one still sounding
}

void Channel::SetClip(std::shared_ptr<engine::AudioClip> clip) {
  _clip = clip;
  if (_audioSource) _audioSource->SetClip(std::move(clip));
}

void Channel::Mute(bool mute) {
  if (_audioSource) _audioSource->SetMute(mute);
}

void Channel::Stop(bool stop) {
  if (!_audioSource) return;
  if (stop) {
    _audioSource->Stop();
  } else {
    StartPlaying();
  }
}

}  // namespace Merrowind
