/*
 * Builds the app's store address from AppInfo at each call and opens it through LinkGuard.
 */
#include "Services/UI/Rate.h"

#include "Services/UI/AppInfo.h"
#include "Services/UI/LinkGuard.h"

namespace Korrin::UI {

void Rate::OpenRateLink() {
  rateUrl = "market://details?id=" + AppInfo::Main()->PackageId();
  LinkGuard::Open(rateUrl, AppInfo::PRIVACY_POLICY_LINK());
}

}  // namespace Korrin::UI
