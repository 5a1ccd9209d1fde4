// File operations of saved drawings: whole-file reads and writes, folders, and pictures loaded
// from disk as sprites. Which files a drawing has is DrawModule's; encoding them is CpuImage's.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Merrowind::ArtGames {

class FileSystem {
public:
  /// Pixels per world unit of a sprite loaded from a file.
  static constexpr float PIXELS_PER_UNIT = 100.0f;

  /// Writes bytes to path, replacing any file: the bytes go to a temporary name beside it and are
  /// renamed into place, so a reader sees the old file or the new one, never half; false on failure.
  static bool SaveFile(const std::string& path, std::span<const uint8_t> bytes);
  /// Creates the folder (and its parents) if it does not exist; false when it cannot.
  static bool CreateDirectory(const std::string& path);
  /// The file's bytes, or none when it does not exist or cannot be read.
  static std::optional<std::vector<uint8_t>> LoadFile(const std::string& path);
  /// The picture in the file as a sprite of its own size (pivot bottom-left, 100 pixels a unit),
  /// or none when the file does not exist or is not a readable picture.
  static std::shared_ptr<engine::Sprite> LoadSpriteFromTexture(const std::string& path);
  /// Deletes the file if it exists; a missing file is not an error.
  static void DeleteFile(const std::string& path);
};

}  // namespace Merrowind::ArtGames
