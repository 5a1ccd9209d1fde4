/*
 * Works out rate, channel count and length of a sound by walking the container's structure: chunks
 * in a WAV, pages in an Ogg. ReadSoundInfo picks the walker from the first four bytes. Both
 * walkers check sizes against the bytes at hand before reading, gather values in locals, and fill
 * info only once these have passed the range checks. On failure info keeps its old contents and
 * error holds the reason.
 */
#include "engine/audio/detail/SoundHeader.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {

// Sanity bounds: beyond these a header is damaged, not exotic.
constexpr int MAX_CHANNELS = 32;
constexpr uint32_t MAX_FREQUENCY = 768000;
constexpr uint16_t WAVE_PCM = 1;
constexpr uint16_t WAVE_FLOAT = 3;
constexpr uint16_t WAVE_ALAW = 6;
constexpr uint16_t WAVE_MULAW = 7;
constexpr uint16_t WAVE_EXTENSIBLE = 0xFFFE;

// Building numbers byte by byte gives little-endian values on any host and needs no alignment:
// 0x44 0xAC reads as 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t U64(const uint8_t* p) {
  return static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}
// Compares as many bytes as the tag has and checks no bounds, so the caller must know that many
// are there.
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, std::strlen(tag)) == 0; }

bool Fail(std::string& error, const char* why) {
  error = why;
  return false;
}

}  // namespace

bool ReadWavInfo(std::span<const uint8_t> bytes, SoundInfo& info, std::string& error) {
  const uint8_t* b = bytes.data();
  const size_t size = bytes.size();
  if (size < 12 || !Tag(b, "RIFF") || !Tag(b + 8, "WAVE")) return Fail(error, "not a RIFF/WAVE file");

  bool haveFmt = false, haveData = false, haveFact = false;
  uint16_t format = 0, channels = 0, blockAlign = 0;
  uint32_t frequency = 0, factFrames = 0;
  uint64_t dataSize = 0;
  size_t pos = 12;
  // The walk goes on after the data chunk, since fmt or fact may come later; if a chunk repeats,
  // the last one counts.
  while (pos + 8 <= size) {
    const uint8_t* chunk = b + pos;
    // Held in 64 bits so that the additions below cannot wrap, even for a length near 4 GiB.
    const uint64_t length = U32(chunk + 4);
    const size_t body = pos + 8;
    const uint64_t available = size - body;
    if (Tag(chunk, "fmt ")) {
      if (length < 16 || available < 16) return Fail(error, "WAV fmt chunk is too short");
      const uint8_t* f = b + body;
      format = U16(f);
      channels = U16(f + 2);
      frequency = U32(f + 4);
      blockAlign = U16(f + 12);
      if (format == WAVE_EXTENSIBLE) {
        if (length < 40 || available < 40) return Fail(error, "WAV extensible fmt chunk is too short");
        format = U16(f + 24);  // the sub-format GUID starts with the plain format code
      }
      haveFmt = true;
    } else if (Tag(chunk, "fact") && length >= 4 && available >= 4) {
      factFrames = U32(b + body);
      haveFact = true;
    } else if (Tag(chunk, "data")) {
      dataSize = std::min(length, available);
      haveData = true;
    }
    // A chunk that claims more than is left must be the last one, as no next position can be
    // trusted.
    if (length > available) break;
    // After a 16-byte fmt chunk at 12, body is 20 and the next chunk starts at 36; a 17-byte one
    // would put it at 38.
    pos = body + length + (length & 1);  // chunks are padded to even sizes
  }

  if (!haveFmt) return Fail(error, "WAV file has no fmt chunk");
  if (!haveData) return Fail(error, "WAV file has no data chunk");
  if (channels == 0 || channels > MAX_CHANNELS) return Fail(error, "WAV channel count is out of range");
  if (frequency == 0 || frequency > MAX_FREQUENCY) return Fail(error, "WAV sample rate is out of range");
  if (blockAlign == 0) return Fail(error, "WAV block size is zero");

  int64_t frames = 0;
  if (format == WAVE_PCM || format == WAVE_FLOAT || format == WAVE_ALAW || format == WAVE_MULAW) {
    // In these formats a block is one sample for every channel: 176400 bytes in blocks of 4 make
    // 44100 frames. A partial block at the end is dropped.
    frames = static_cast<int64_t>(dataSize / blockAlign);
  } else if (haveFact) {
    frames = factFrames;  // compressed data: only the fact chunk knows the decoded length
  } else {
    return Fail(error, "compressed WAV data without a fact chunk");
  }
  info = {static_cast<int>(frequency), channels, frames, "WAV"};
  return true;
}

bool ReadOggInfo(std::span<const uint8_t> bytes, SoundInfo& info, std::string& error) {
  const uint8_t* b = bytes.data();
  const size_t size = bytes.size();
  constexpr size_t PAGE_HEADER = 27;
  if (size < PAGE_HEADER || !Tag(b, "OggS")) return Fail(error, "not an Ogg file");

  enum class Codec { None, Vorbis, Opus } codec = Codec::None;
  uint32_t serial = 0;
  int channels = 0;
  int64_t frequency = 0, preSkip = 0, lastGranule = -1;
  bool first = true;
  size_t pos = 0;
  while (pos + PAGE_HEADER <= size && Tag(b + pos, "OggS")) {
    const uint8_t* page = b + pos;
    if (page[4] != 0) return Fail(error, "unknown Ogg page version");
    // The fixed header ends with the number of table entries that follow it, and the entries add
    // up to the payload size: 255, 255 and 90 give 600 bytes.
    const size_t segments = page[26];
    if (pos + PAGE_HEADER + segments > size) break;
    size_t payload = 0;
    for (size_t i = 0; i < segments; ++i) payload += page[PAGE_HEADER + i];
    const size_t body = pos + PAGE_HEADER + segments;
    if (body + payload > size) break;  // a cut-off last page never reaches the decoder
    const uint8_t* packet = b + body;
    const uint64_t granule = U64(page + 6);
    const uint32_t pageSerial = U32(page + 14);

    // The first page decides the codec and the stream's serial number. The minimum payloads, 16
    // and 19 bytes, cover the fields read here.
    if (first) {
      first = false;
      serial = pageSerial;
      if (payload >= 16 && packet[0] == 1 && Tag(packet + 1, "vorbis")) {
        if (U32(packet + 7) != 0) return Fail(error, "unknown Vorbis version");
        codec = Codec::Vorbis;
        channels = packet[11];
        frequency = U32(packet + 12);
      } else if (payload >= 19 && Tag(packet, "OpusHead")) {
        codec = Codec::Opus;
        channels = packet[9];
        preSkip = U16(packet + 10);
        frequency = 48000;  // Opus always decodes (and counts granules) at 48 kHz
      } else {
        return Fail(error, "Ogg stream is neither Vorbis nor Opus");
      }
    } else if (pageSerial == serial && granule != UINT64_MAX) {
      // Pages of other streams in the same file are skipped by serial number. A granule of all
      // ones means that no packet ends on the page, so it carries no position.
      lastGranule = std::max(lastGranule, static_cast<int64_t>(granule & INT64_MAX));
    }
    pos = body + payload;
  }

  if (codec == Codec::None) return Fail(error, "Ogg file is cut off in its first page");
  if (channels <= 0 || channels > MAX_CHANNELS) return Fail(error, "Ogg channel count is out of range");
  if (frequency <= 0 || frequency > MAX_FREQUENCY) return Fail(error, "Ogg sample rate is out of range");
  // Opus positions include the samples a decoder discards at the start: 48312 less a pre-skip of
  // 312 leaves 48000 frames, one second. With no usable page after the first, lastGranule is still
  // -1 and the check below fails.
  const int64_t frames = lastGranule - preSkip;
  if (frames <= 0) return Fail(error, "Ogg stream has no audio pages");
  info = {static_cast<int>(frequency), channels, frames, "OGG"};
  return true;
}

bool ReadSoundInfo(std::span<const uint8_t> bytes, SoundInfo& info, std::string& error) {
  if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) return ReadOggInfo(bytes, info, error);
  if (bytes.size() >= 4 && Tag(bytes.data(), "RIFF")) return ReadWavInfo(bytes, info, error);
  return Fail(error, "neither a WAV nor an Ogg file");
}

}  // namespace engine::detail
