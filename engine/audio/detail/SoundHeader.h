// Reads what a clip needs to know about itself (rate, channels, frames) from a WAV or Ogg file's
// headers without decoding audio, so clip lengths are right headless; decoding is the mixer's job.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine::detail {

/// The shape of a sound file's audio.
struct SoundInfo {
  int frequency = 0;        ///< sample frames per second (Hz)
  int channels = 0;         ///< interleaved channels per frame
  int64_t frames = 0;       ///< sample frames per channel
  const char* format = "";  ///< "WAV" or "OGG"
};

/// Reads a RIFF/WAVE header: fmt chunk and data size (or the fact chunk for compressed data).
/// A data size past the end of the bytes is cut to what is there (streamed writers leave it open).
bool ReadWavInfo(std::span<const uint8_t> bytes, SoundInfo& info, std::string& error);

/// Reads an Ogg Vorbis or Opus stream: rate and channels from its first packet, length from the
/// largest granule position of its pages (the sample count at the stream's end).
bool ReadOggInfo(std::span<const uint8_t> bytes, SoundInfo& info, std::string& error);

/// Picks the reader by the file's magic bytes.
bool ReadSoundInfo(std::span<const uint8_t> bytes, SoundInfo& info, std::string& error);

}  // namespace engine::detail
