// Takes the parent to this app's own store page to rate it.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Korrin::UI {

/// Wired to a "rate us" button.
class Rate : public engine::Component {
public:
  /// The last address opened.
  std::string rateUrl;

  /// Opens "market://details?id=" + the running app's package identifier.
  void OpenRateLink();
};

}  // namespace Korrin::UI
