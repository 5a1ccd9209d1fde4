// Takes the parent to the maker's list of apps in the store. The store itself is the platform's.
#pragma once
#include <memory>

#include "Services/UI/AppInfo.h"
#include "engine/core/Component.h"

namespace Korrin::UI {

/// Wired to a "more games" button.
class MoreGames : public engine::Component {
public:
  /// The store names; the shipped AppInfo when left empty.
  std::shared_ptr<AppInfo> _info;

  /// Opens "market://search?q=pub:" + the publisher name.
  void ShowMoreApps();

protected:
  void Awake() override;
};

}  // namespace Korrin::UI
