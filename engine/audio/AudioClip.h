// Sound clips loaded from WAV or OGG files or memory: name, length, rate and channels.
// Playing them is AudioSource's job; decoding them for a sound device is the AudioBackend's.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound that sources play, shared by everything that holds it. Its length is known on every
/// backend: read from the file's headers (WAV fmt/data chunks, Ogg granule positions) and, when a
/// sound device is open, taken from the decoded sample count instead.
class AudioClip {
 public:
  /// Loads a WAV or OGG file; the clip is named after the file without its folder and extension.
  /// Returns nullptr, with a logged warning, when the file cannot be read or is not a sound.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// Loads a WAV or OGG file held in memory (the bytes are copied or decoded, not kept by reference).
  /// Returns nullptr, with a logged warning, when the bytes are not a sound we can play.
  static std::shared_ptr<AudioClip> LoadFromMemory(std::span<const uint8_t> bytes, const std::string& name);

  const std::string& GetName() const { return _name; }
  /// Seconds the clip lasts when played once.
  float GetLength() const { return _length; }
  /// Sample frames per second of the source file (Hz).
  int GetFrequency() const { return _frequency; }
  /// Channels of the source file (1 mono, 2 stereo).
  int GetChannels() const { return _channels; }
  /// Sample frames per channel of the source file.
  int64_t GetSamples() const { return _samples; }

  // ----- for backends -----
  /// What the backend that decoded this clip keeps to play it (nullptr before any did).
  const std::shared_ptr<void>& GetDecoded() const { return _decoded; }
  /// Stores a backend's decoded sound, the seconds it really plays and its rate (Hz) and channels;
  /// the clip keeps the file's own rate and channels when its headers gave them.
  void SetDecoded(std::shared_ptr<void> decoded, float lengthSeconds, int frequency, int channels);
  /// The file's bytes, kept only while no backend has decoded the clip (loaded before audio opened).
  std::span<const uint8_t> GetEncoded() const { return _encoded; }
  /// Frees the kept file bytes once they are decoded or cannot be.
  void DropEncoded();

 private:
  AudioClip() = default;

  std::string _name;
  float _length = 0.0f;  // seconds
  int _frequency = 0;    // Hz
  int _channels = 0;
  int64_t _samples = 0;  // frames per channel
  std::shared_ptr<void> _decoded;
  std::vector<uint8_t> _encoded;
};

}  // namespace engine
