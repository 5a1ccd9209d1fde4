/*
 * Reads, writes and deletes whole files and turns a picture file into a sprite. Failures come back
 * as false, none or null, and the std::filesystem calls take an error code so that a file error
 * does not throw. SaveFile does not call CreateDirectory, so a caller with a new folder does that
 * first.
 */
#include "Games/ArtGames/Snapshot/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/image/CpuImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Merrowind::ArtGames {

namespace fs = std::filesystem;

bool FileSystem::SaveFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::string error;
  // A view over the caller's bytes, so nothing is copied here. Mode 0644 lets the owner write the
  // file and others only read it.
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::detail::WriteFileAtomically(path, view, 0644, error)) {
    engine::Log::Error("Could not save " + path + ": " + error);
    return false;
  }
  return true;
}

bool FileSystem::CreateDirectory(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  if (ec) {
    engine::Log::Error("Could not create folder " + path + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> FileSystem::LoadFile(const std::string& path) {
  std::error_code ec;
  // A folder or a missing path ends here. An empty file still counts as read and gives an empty
  // vector, not none.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::shared_ptr<engine::Sprite> FileSystem::LoadSpriteFromTexture(const std::string& path) {
  const auto bytes = LoadFile(path);
  if (!bytes) return nullptr;
  // The format is found by trying PNG and then JPEG on the bytes; the file's extension plays no
  // part.
  auto image = engine::CpuImage::DecodePng(*bytes);
  if (!image) image = engine::CpuImage::DecodeJpeg(*bytes);
  if (!image || image->IsEmpty()) {
    engine::Log::Warning("Saved picture cannot be read: " + path);
    return nullptr;
  }
  auto texture =
      engine::Texture::FromPixels(image->GetWidth(), image->GetHeight(), image->GetPixels().data(), path);
  const engine::Rect whole(0, 0, static_cast<float>(image->GetWidth()),
                           static_cast<float>(image->GetHeight()));
  // At 100 pixels a unit, a 1200 by 830 picture spans 12 by 8.3 world units.
  return engine::Sprite::Create(std::move(texture), whole, {0.0f, 0.0f}, PIXELS_PER_UNIT);
}

void FileSystem::DeleteFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace Merrowind::ArtGames
