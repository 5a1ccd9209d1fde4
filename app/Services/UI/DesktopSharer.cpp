/*
 * Shares a picture by keeping a copy of it, and holds the choice of the process-wide sharer. Open
 * reads the source into memory, then lets FreeName propose names while its callback tries to
 * create each file, so finding a name and claiming it are one step. Success is reported only after
 * the bytes are written and synced.
 */
#include "Services/UI/DesktopSharer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace Korrin::UI {
namespace fs = std::filesystem;

namespace {

// Not owned: a lent sharer must stay alive until SetMain puts another or nullptr in its place.
std::atomic<ISharer*> g_lentMain{nullptr};

// Writes bytes to a new file; fails rather than replace one (O_EXCL), so two shares at once can
// never write over each other's copy.
enum class Written { Ok, Exists, Failed };
Written WriteNew(const fs::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? Written::Exists : Written::Failed;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is simply repeated. A short one moves done forward: after 4 of 10 bytes
    // the next call starts at offset 4 with 6 left.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Some write errors surface only when the data is flushed, so fsync counts towards success.
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    // A partial copy would look like a picture and keep its name taken. The error_code form keeps
    // a failed removal from throwing.
    std::error_code ec;
    fs::remove(path, ec);
    return Written::Failed;
  }
  return Written::Ok;
}

}  // namespace

ISharer& ISharer::Main() {
  if (ISharer* lent = g_lentMain.load()) return *lent;
  static DesktopSharer builtin;
  return builtin;
}

void ISharer::SetMain(ISharer* sharer) { g_lentMain.store(sharer); }

DesktopSharer::DesktopSharer(std::string picturesFolder) : _picturesFolder(std::move(picturesFolder)) {}

ShareResult DesktopSharer::Open(const ShareRequest& request) {
  if (request.FilePath.empty()) {
    engine::Log::Info("Sharing a text needs a share sheet; this desktop has none");
    return {};
  }
  std::ifstream in(request.FilePath, std::ios::binary);
  if (!in) {
    engine::Log::Warning("Nothing to share: the picture to share is missing");
    return {};
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const fs::path folder =
      fs::path(_picturesFolder.empty() ? engine::Paths::Main().GetPicturesFolder() : _picturesFolder) /
      FOLDER;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::Log::Warning("Could not make the shared pictures folder: " + ec.message());
    return {};
  }
  // A name found free can be taken before it is written: WriteNew refuses then, and the next
  // number is tried.
  bool failed = false;
  // Stays empty when a write fails and also when every number is taken, so one check below covers
  // both.
  fs::path written;
  // Returning true means "taken, try the next", false ends the search on success and failure
  // alike. If "cat.png" and "cat-2.png" exist, the copy becomes "cat-3.png".
  DesktopSharer::FreeName(fs::path(request.FilePath).filename().string(), [&](const std::string& name) {
    if (failed) return false;
    const Written w = WriteNew(folder / name, bytes);
    if (w == Written::Exists) return true;
    if (w == Written::Failed)
      failed = true;
    else
      written = folder / name;
    return false;
  });
  if (written.empty()) {
    engine::Log::Warning("Could not keep a copy of the shared picture");
    return {};
  }
  engine::Log::Info("Shared picture kept as " + written.filename().string());
  return {true, written.string()};
}

}  // namespace Korrin::UI
