/*
 * Owns the active backend and the settings that must outlast it. Both Init forms close the old
 * backend, then pass the new one through Adopt, which hands it the stored master volume and pause
 * state. Registered sources are held as plain pointers, so each must unregister before it dies.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::Main() {
  static AudioSystem system;
  return system;
}

AudioSystem::~AudioSystem() {
  // Sources are gone or outlive us at exit; either way only the device needs closing.
  _sources.clear();
  _backend.reset();
}

void AudioSystem::Init(bool headless) {
  // The old backend goes first because the mixer refuses to open while another mixer backend is
  // open.
  CloseBackend();
  if (headless) {
    Log::Info("AudioSystem: headless, sounds play silently on the frame clock");
    Adopt(std::make_unique<NullAudioBackend>());
    return;
  }
  std::string error;
  std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(error);
  if (!mixer) {
    Log::Warning(fmt::format("AudioSystem: cannot open the sound device ({}); sounds play silently", error));
    Adopt(std::make_unique<NullAudioBackend>());
    return;
  }
  Log::Info(fmt::format("AudioSystem: sound device open ({} Hz stereo, {} channels)",
                        MixerAudioBackend::FREQUENCY, mixer->GetChannelCount()));
  Adopt(std::move(mixer));
}

void AudioSystem::Init(std::unique_ptr<AudioBackend> backend) {
  CloseBackend();
  Adopt(std::move(backend));
}

void AudioSystem::Adopt(std::unique_ptr<AudioBackend> backend) {
  _backend = std::move(backend);
  if (!_backend) return;
  // Volume and pause set before Init, or under the previous backend, take effect here.
  _backend->SetMasterVolume(_masterVolume);
  _backend->SetPausedAll(_paused);
}

void AudioSystem::CloseBackend() {
  if (!_backend) return;
  // Sources stop and forget their voices while the backend still exists to receive the calls.
  for (AudioSource* s : _sources) s->StopAllVoices();
  _backend.reset();
}

void AudioSystem::Shutdown() {
  CloseBackend();
  // The source list is kept, so sources that are still alive can play again after another Init.
  _masterVolume = 1.0f;
  _paused = false;
}

void AudioSystem::Update() { Update(Time::UnscaledDeltaTime()); }

void AudioSystem::Update(float dtSeconds) {
  if (_backend) _backend->Update(dtSeconds);
}

void AudioSystem::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (_backend) _backend->SetMasterVolume(_masterVolume);
}

void AudioSystem::Pause(bool paused) {
  _paused = paused;
  if (_backend) _backend->SetPausedAll(paused);
}

void AudioSystem::Register(AudioSource* source) {
  // Registering twice keeps a single entry, so one Unregister is enough.
  if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(_sources, source); }

}  // namespace engine
