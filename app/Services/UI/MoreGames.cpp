/*
 * Opens the store's search for the publisher through LinkGuard, which limits the characters the
 * name may hold.
 */
#include "Services/UI/MoreGames.h"

#include "Services/UI/LinkGuard.h"

namespace Korrin::UI {

void MoreGames::Awake() {
  if (!_info) _info = AppInfo::Main();
}

void MoreGames::ShowMoreApps() {
  if (!_info) _info = AppInfo::Main();
  LinkGuard::Open("market://search?q=pub:" + _info->PlaystoreName(), AppInfo::PRIVACY_POLICY_LINK());
}

}  // namespace Korrin::UI
