// Sound files built in memory for the audio tests: WAV files of any shape and hand-made Ogg
// streams (headers and granule positions only), plus a temporary folder to write them to.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace audiotest {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void Put64(std::vector<uint8_t>& out, uint64_t v) {
  Put32(out, static_cast<uint32_t>(v));
  Put32(out, static_cast<uint32_t>(v >> 32));
}
inline void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct WavShape {
  double seconds = 0.5;
  int frequency = 8000;
  int channels = 1;
  int bits = 16;
  uint16_t format = 1;              // 1 PCM, 3 float, anything else: compressed (needs factFrames)
  bool extensible = false;          // write a WAVE_FORMAT_EXTENSIBLE fmt chunk
  bool oddChunkBeforeData = false;  // a 3-byte LIST chunk (padded) between fmt and data
  bool dataSizeTooBig = false;      // data size field past the end, as streamed writers leave it
  int64_t factFrames = -1;          // write a fact chunk with this frame count
  int compressedBytes = 512;        // data bytes for compressed formats
};

/// A RIFF/WAVE file with a quiet 440 Hz sine (or filler bytes for compressed formats).
inline std::vector<uint8_t> MakeWav(const WavShape& s) {
  const int frames = static_cast<int>(std::lround(s.seconds * s.frequency));
  const int bytesPerSample = s.bits / 8;
  const int blockAlign = s.format == 1 || s.format == 3 ? bytesPerSample * s.channels : 256;
  std::vector<uint8_t> data;
  if (s.format == 1 || s.format == 3) {
    for (int i = 0; i < frames; ++i) {
      const double v = 0.2 * std::sin(2.0 * M_PI * 440.0 * i / s.frequency);
      for (int c = 0; c < s.channels; ++c) {
        if (s.format == 3) {
          float f = static_cast<float>(v);
          uint32_t u;
          std::memcpy(&u, &f, 4);
          Put32(data, u);
        } else if (s.bits == 8) {
          data.push_back(static_cast<uint8_t>(128 + std::lround(v * 127)));
        } else {
          Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
        }
      }
    }
  } else {
    data.assign(s.compressedBytes, 0);
  }

  std::vector<uint8_t> fmt;
  Put16(fmt, s.extensible ? 0xFFFE : s.format);
  Put16(fmt, s.channels);
  Put32(fmt, s.frequency);
  Put32(fmt, s.frequency * blockAlign);
  Put16(fmt, blockAlign);
  Put16(fmt, s.bits);
  if (s.extensible) {
    Put16(fmt, 22);
    Put16(fmt, s.bits);
    Put32(fmt, s.channels == 2 ? 3 : 4);
    Put16(fmt, s.format);
    const uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), tail, tail + 14);
  }

  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, 0);  // patched below
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, static_cast<uint32_t>(fmt.size()));
  out.insert(out.end(), fmt.begin(), fmt.end());
  if (s.factFrames >= 0) {
    PutTag(out, "fact");
    Put32(out, 4);
    Put32(out, static_cast<uint32_t>(s.factFrames));
  }
  if (s.oddChunkBeforeData) {
    PutTag(out, "LIST");
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
  }
  PutTag(out, "data");
  Put32(out, s.dataSizeTooBig ? 0xFFFFFFFFu : static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = (riff >> (8 * i)) & 0xFF;
  return out;
}

/// A 16-bit PCM WAV of the given length.
inline std::vector<uint8_t> MakeWav(double seconds, int frequency = 8000, int channels = 1) {
  WavShape s;
  s.seconds = seconds;
  s.frequency = frequency;
  s.channels = channels;
  return MakeWav(s);
}

/// One Ogg page around payload (CRC left zero: the header reader does not check it).
inline std::vector<uint8_t> OggPage(uint8_t headerType, uint64_t granule, uint32_t serial, uint32_t sequence,
                                    std::span<const uint8_t> payload) {
  std::vector<uint8_t> out;
  PutTag(out, "OggS");
  out.push_back(0);
  out.push_back(headerType);
  Put64(out, granule);
  Put32(out, serial);
  Put32(out, sequence);
  Put32(out, 0);
  std::vector<uint8_t> lacing(payload.size() / 255, 255);
  lacing.push_back(static_cast<uint8_t>(payload.size() % 255));
  out.push_back(static_cast<uint8_t>(lacing.size()));
  out.insert(out.end(), lacing.begin(), lacing.end());
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

inline std::vector<uint8_t> VorbisIdPacket(int channels, uint32_t rate) {
  std::vector<uint8_t> p = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  Put32(p, 0);
  p.push_back(static_cast<uint8_t>(channels));
  Put32(p, rate);
  Put32(p, 0);
  Put32(p, 128000);
  Put32(p, 0);
  p.push_back(0xB8);
  p.push_back(1);
  return p;
}

inline std::vector<uint8_t> OpusHeadPacket(int channels, uint16_t preSkip) {
  std::vector<uint8_t> p = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1};
  p.push_back(static_cast<uint8_t>(channels));
  Put16(p, preSkip);
  Put32(p, 44100);
  Put16(p, 0);
  p.push_back(0);
  return p;
}

/// An Ogg stream: the id packet on its first page, then one audio page per granule position.
inline std::vector<uint8_t> MakeOgg(const std::vector<uint8_t>& idPacket,
                                    const std::vector<int64_t>& granules, uint32_t serial = 0x1234) {
  std::vector<uint8_t> out = OggPage(2, 0, serial, 0, idPacket);
  const std::vector<uint8_t> filler(300, 0x55);  // spans two lacing segments
  uint32_t seq = 1;
  for (size_t i = 0; i < granules.size(); ++i) {
    const uint8_t type = i + 1 == granules.size() ? 4 : 0;
    auto page = OggPage(type, static_cast<uint64_t>(granules[i]), serial, seq++, filler);
    out.insert(out.end(), page.begin(), page.end());
  }
  return out;
}

/// A folder under the system temp dir, removed with everything in it at the end of scope.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "audio-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }
  const std::filesystem::path& Path() const { return _path; }
  /// Writes bytes to name inside the folder and returns the file's path.
  std::string Write(const std::string& name, std::span<const uint8_t> bytes) const {
    const auto file = _path / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return file.string();
  }

 private:
  std::filesystem::path _path;
};

}  // namespace audiotest
