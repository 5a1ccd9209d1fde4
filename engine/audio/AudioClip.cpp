/*
 * Turns the bytes of a sound file into a clip in two stages: the header reader supplies rate,
 * channels and length, then an open backend that needs decoding produces the playable sound. A
 * backend that needs no decoding gets a clip described by its header alone. With no backend open,
 * the clip carries its encoded bytes for a later decode.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/SoundHeader.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning(fmt::format("AudioClip: cannot open \"{}\"", path));
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Warning(fmt::format("AudioClip: cannot read \"{}\"", path));
    return nullptr;
  }
  return LoadFromMemory(bytes, std::filesystem::path(path).stem().string());
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const uint8_t> bytes,
                                                     const std::string& name) {
  detail::SoundInfo info;
  std::string headerError;
  const bool known = detail::ReadSoundInfo(bytes, info, headerError);

  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->_name = name;
  if (known) {
    clip->_frequency = info.frequency;
    clip->_channels = info.channels;
    clip->_samples = info.frames;
    // Divides in double before narrowing: 66150 frames at 44100 Hz give 1.5 seconds.
    clip->_length = static_cast<float>(static_cast<double>(info.frames) / info.frequency);
  }

  AudioBackend* backend = AudioSystem::Main().GetBackend();
  if (backend && backend->NeedsDecoding()) {
    // The device's decoder is the judge: it may read files the header reader does not know.
    std::string decodeError;
    if (!backend->Decode(*clip, bytes, decodeError)) {
      Log::Warning(fmt::format("AudioClip \"{}\": not a sound we can play ({})", name,
                               known ? decodeError : headerError));
      return nullptr;
    }
    return clip;
  }
  if (!known) {
    Log::Warning(fmt::format("AudioClip \"{}\": not a sound we can play ({})", name, headerError));
    return nullptr;
  }
  // No device has decoded it: keep the bytes in case one opens before the clip is played.
  if (!backend) clip->_encoded.assign(bytes.begin(), bytes.end());
  return clip;
}

void AudioClip::SetDecoded(std::shared_ptr<void> decoded, float lengthSeconds, int frequency, int channels) {
  _decoded = std::move(decoded);
  // Replaces the header's length even when the rate and channels below are kept.
  _length = lengthSeconds;
  if (_frequency <= 0 || _channels <= 0) {  // headers unknown to us: describe the decoded sound
    _frequency = frequency;
    _channels = channels;
    // Works frames back from the length: 0.5 seconds at 44100 Hz is 22050 frames.
    _samples = std::llround(static_cast<double>(lengthSeconds) * frequency);
  }
}

// Swapping with an empty temporary gives the memory back, whereas clear() would leave the capacity
// allocated.
void AudioClip::DropEncoded() { std::vector<uint8_t>().swap(_encoded); }

}  // namespace engine
