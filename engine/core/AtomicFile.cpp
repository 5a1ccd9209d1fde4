/*
 * Replaces a file through a temporary one, going on to the next step only when the last succeeded.
 * Up to the rename the target is untouched, and failures remove the temporary file. A failed
 * folder flush also returns false, but by then the new contents are already in place under path.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine::detail {
namespace {

std::string ErrnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

// One write may take only part of the bytes, so this repeats from where the last stopped; a call
// interrupted by a signal is simply retried.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  // The temporary file must live in the same folder: rename is only atomic within one filesystem.
  std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error = fmt::format("cannot create a temporary file in {}: {}", folder.string(), ErrnoText(errno));
    return false;
  }
  const std::string temp(name.data());

  auto fail = [&](const char* what) {
    // Saved first, because close and unlink may overwrite errno.
    int e = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    error = fmt::format("{} {}: {}", what, temp, ErrnoText(e));
    return false;
  };

  // mkostemp creates the file for its owner only; fchmod sets the exact mode, unaffected by the
  // umask.
  if (::fchmod(fd, mode) != 0) return fail("cannot set permissions of");
  if (!WriteAll(fd, bytes)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
  int closed = ::close(fd);
  // Marks the descriptor as gone so that fail does not close it a second time.
  fd = -1;
  if (closed != 0) return fail("cannot close");
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(temp.c_str());
    error = fmt::format("cannot replace {}: {}", path, ErrnoText(e));
    return false;
  }

  // Without this the rename itself may be lost on power failure.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    int synced = ::fsync(dirFd);
    int e = errno;
    ::close(dirFd);
    // EINVAL means the filesystem cannot sync a folder, which is not counted as a failure.
    if (synced != 0 && e != EINVAL) {
      error = fmt::format("cannot flush folder {}: {}", folder.string(), ErrnoText(e));
      return false;
    }
  }
  return true;
}

}  // namespace engine::detail
