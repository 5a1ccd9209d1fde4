// The device's share sheet behind one small interface: a file, a text, or both, handed to
// whatever the platform offers. What to share and when is the caller's business.
#pragma once
#include <string>

namespace Korrin::UI {

/// One request to the share sheet; either part may be empty.
struct ShareRequest {
  /// Absolute path of the file to share; "" for a text-only share.
  std::string FilePath;
  /// The message that goes with it; "" for none.
  std::string Text;
};

/// What became of a share request.
struct ShareResult {
  bool Shared = false;
  /// Where a copy of the file was kept for the user (desktop), else "".
  std::string SavedPath;
};

/// A share sheet; `Main()` is the one the game uses. Call from the main thread.
class ISharer {
public:
  virtual ~ISharer() = default;
  /// Hands request to the platform.
  virtual ShareResult Open(const ShareRequest& request) = 0;

  /// The process-wide sharer (a DesktopSharer unless replaced).
  static ISharer& Main();
  /// Lends a sharer that `Main()` returns until the next call; nullptr restores the built-in.
  static void SetMain(ISharer* sharer);
};

}  // namespace Korrin::UI
