/*
 * Simulates playback with no sound output: Play puts a voice in a map keyed by its id, and Update
 * moves the play heads and erases the voices whose clips have run out. A voice is active exactly
 * as long as it is in the map, so stopping or changing an ended one does nothing. Without calls to
 * Update no voice ends by itself.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

bool NullAudioBackend::Decode(AudioClip&, std::span<const uint8_t>, std::string&) {
  return true;  // nothing to decode: the headers already gave the length
}

VoiceId NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  // Recorded before the length check, so an empty clip shows up in the records although it gets no
  // voice; a null clip leaves no record.
  _played.push_back({clip->GetName(), volume, loop});
  if (_played.size() > MAX_RECORDS) _played.pop_front();
  if (clip->GetLength() <= 0.0f) return 0;  // an empty clip ends before it starts
  const VoiceId id = NextVoiceId();
  _voices[id] = Voice{clip, volume, loop, false, {}};
  return id;
}

void NullAudioBackend::Stop(VoiceId voice) { _voices.erase(voice); }

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

bool NullAudioBackend::IsActive(VoiceId voice) const { return _voices.contains(voice); }

float NullAudioBackend::GetTime(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? 0.0f : static_cast<float>(it->second.head.seconds);
}

std::vector<VoiceId> NullAudioBackend::GetActiveVoices() const {
  std::vector<VoiceId> ids;
  for (const auto& [id, voice] : _voices) ids.push_back(id);  // ids grow, so the map is in start order
  return ids;
}

float NullAudioBackend::GetVolume(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? -1.0f : it->second.volume;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && it->second.paused;
}

void NullAudioBackend::Update(float dtSeconds) {
  if (_pausedAll) return;
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& v = it->second;
    // A paused voice skips Advance altogether, so its position stays put. With a 2 s clip and
    // steps of 0.5 s, an update in the starting frame adds nothing and the fourth one after it
    // reaches 2.0 and erases the voice.
    if (!v.paused && !v.head.Advance(dtSeconds, v.clip->GetLength(), v.loop)) {
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
