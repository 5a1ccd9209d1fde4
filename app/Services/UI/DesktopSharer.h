// The desktop's stand-in for a share sheet: the shared file is copied into the user's pictures
// folder under "Pandelby/" with a name no earlier copy holds. Telling the user is the caller's.
#pragma once
#include <string>

#include "Services/UI/ISharer.h"

namespace Korrin::UI {

/// Keeps shared pictures where the user finds them; text-only shares have nowhere to go here.
class DesktopSharer : public ISharer {
public:
  /// Sub-folder of the pictures folder the copies go to.
  static constexpr const char* FOLDER = "Pandelby";
  /// Highest number tried for a free name before giving up.
  static constexpr int MAX_NUMBER = 9999;

  /// Copies into picturesFolder/Pandelby; "" means the user's pictures folder of engine::Paths.
  explicit DesktopSharer(std::string picturesFolder = "");

  ShareResult Open(const ShareRequest& request) override;

  /// The first of "name.ext", "name-2.ext", "name-3.ext", ... for which taken() is false; "" when
  /// all up to MAX_NUMBER are taken.
  template <class Taken>
  static std::string FreeName(const std::string& fileName, Taken taken);

private:
  std::string _picturesFolder;
};

template <class Taken>
std::string DesktopSharer::FreeName(const std::string& fileName, Taken taken) {
  const size_t dot = fileName.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
  const std::string ext = stem.size() == fileName.size() ? "" : fileName.substr(dot);
  for (int n = 1; n <= MAX_NUMBER; ++n) {
    std::string name = n == 1 ? fileName : stem + "-" + std::to_string(n) + ext;
    if (!taken(name)) return name;
  }
  return "";
}

}  // namespace Korrin::UI
