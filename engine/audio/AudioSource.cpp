/*
 * Tracks the voices one source has started: a single main voice that each Play replaces, and a
 * list of overlapping one-shots. The source holds only voice ids and asks the backend whether they
 * still sound, so an ended voice may stay recorded until the next cleanup. Volume, mute and pause
 * changes are pushed to the recorded voices.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

AudioBackend* Backend() { return AudioSystem::Main().GetBackend(); }

bool Sounding(AudioBackend* backend, VoiceId id) { return id != 0 && backend && backend->IsActive(id); }

}  // namespace

AudioSource::~AudioSource() {
  // Covers a source destroyed without OnDestroy having run; otherwise the system would keep a
  // dangling pointer.
  if (_registered) AudioSystem::Main().Unregister(this);
}

void AudioSource::Awake() {
  AudioSystem::Main().Register(this);
  _registered = true;
}

void AudioSource::OnEnable() {
  // Automatic play gets one chance: enabling again does not restart the clip, nor does setting a
  // clip after a first enable without one.
  if (_everEnabled) return;
  _everEnabled = true;
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { StopAllVoices(); }

void AudioSource::OnDestroy() {
  StopAllVoices();
  if (_registered) AudioSystem::Main().Unregister(this);
  _registered = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again must not cut the sound that is playing.
  if (clip == _clip) return;
  if (AudioBackend* b = Backend(); b && _main.id) b->Stop(_main.id);
  _main = {};
  _clip = std::move(clip);
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

float AudioSource::VoiceVolume(float volumeScale) const {
  // Volume 0.5 with scale 1.5 gives 0.75; volume 0.8 with scale 2 would be 1.6 and is held at 1.
  return _mute ? 0.0f : std::clamp(_volume * volumeScale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
  AudioBackend* b = Backend();
  if (!b) return;
  if (_main.id) b->SetVolume(_main.id, VoiceVolume(_main.volumeScale));
  for (const Voice& v : _oneShots) b->SetVolume(v.id, VoiceVolume(v.volumeScale));
}

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning(fmt::format("AudioSource \"{}\": cannot {} while disabled", GetName(), what));
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  AudioBackend* b = Backend();
  if (!b) return;
  if (_main.id) b->Stop(_main.id);
  _main = {};
  if (!_clip) return;
  // The id stays 0 when the backend cannot start the clip, which reads as not playing.
  _main.id = b->Play(_clip, VoiceVolume(1.0f), _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning(fmt::format("AudioSource \"{}\": PlayOneShot without a clip", GetName()));
    return;
  }
  if (!CanPlay("play a one-shot")) return;
  AudioBackend* b = Backend();
  if (!b) return;
  // Drops ended one-shots here, so the list does not grow with every sound played.
  std::erase_if(_oneShots, [b](const Voice& v) { return !b->IsActive(v.id); });
  const float scale = std::max(0.0f, volumeScale);
  // The scale is stored without the source volume, so a later SetVolume or unmute can work out the
  // right level again.
  if (VoiceId id = b->Play(clip, VoiceVolume(scale), false)) _oneShots.push_back({id, scale, false});
}

void AudioSource::Stop() { StopAllVoices(); }

void AudioSource::StopAllVoices() {
  if (AudioBackend* b = Backend()) {
    if (_main.id) b->Stop(_main.id);
    for (const Voice& v : _oneShots) b->Stop(v.id);
  }
  // Ids are forgotten even without a backend, so none outlives the voice it named.
  _main = {};
  _oneShots.clear();
}

void AudioSource::Pause() {
  AudioBackend* b = Backend();
  if (!b) return;
  if (_main.id) {
    _main.paused = true;
    b->SetPaused(_main.id, true);
  }
  for (Voice& v : _oneShots) {
    v.paused = true;
    b->SetPaused(v.id, true);
  }
}

void AudioSource::UnPause() {
  AudioBackend* b = Backend();
  if (!b) return;
  // Resumes only a voice this source paused itself.
  if (_main.paused) b->SetPaused(_main.id, false);
  _main.paused = false;
  for (Voice& v : _oneShots) {
    if (v.paused) b->SetPaused(v.id, false);
    v.paused = false;
  }
}

bool AudioSource::IsPlaying() const {
  AudioBackend* b = Backend();
  // Looks at the source's own pause flags only; a voice held by the system-wide pause still counts
  // as playing.
  if (!_main.paused && Sounding(b, _main.id)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [b](const Voice& v) { return !v.paused && Sounding(b, v.id); });
}

float AudioSource::GetTime() const {
  AudioBackend* b = Backend();
  return Sounding(b, _main.id) ? b->GetTime(_main.id) : 0.0f;
}

}  // namespace engine
