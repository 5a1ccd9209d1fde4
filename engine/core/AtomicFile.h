// Replaces a file's contents so that a crash leaves either the old file or the new one, never half.
// Used by the preference store and by image files; what to write is the caller's.
#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

namespace engine::detail {

/// Writes bytes to a temporary file beside path, fsyncs it, renames it over path and fsyncs the
/// folder; on failure removes the temporary file, sets error to the reason and returns false.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, std::string& error);

}  // namespace engine::detail
