/*
 * Supplies the store names and the privacy policy's address. Main registers the JSON reader before
 * it asks Resources for the asset, and falls back to a default AppInfo, so its callers get an
 * object either way. The policy address does not come from the asset but from the services
 * settings, asked for at each call.
 */
#include "Services/UI/AppInfo.h"

#include <nlohmann/json.hpp>

#include "Services/RemoteConfig/ServicesSettings.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Korrin::UI {

std::string AppInfo::PRIVACY_POLICY_LINK() {
  return RemoteConfig::ServicesSettings::Current().PrivacyPolicyUrl;
}

std::shared_ptr<AppInfo> AppInfo::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return nullptr;
  auto info = std::make_shared<AppInfo>();
  for (auto [key, field] :
       {std::pair{"packageId", &info->_packageId}, std::pair{"playstoreName", &info->_playstoreName},
        std::pair{"iosStoreName", &info->_iosStoreName}}) {
    if (!j.contains(key)) continue;
    // An absent key keeps its default, but a present one that is empty or no string rejects the
    // whole asset.
    if (!j[key].is_string() || j[key].get<std::string>().empty()) return nullptr;
    *field = j[key].get<std::string>();
  }
  return info;
}

void AppInfo::RegisterReader() {
  // A function-local static is initialised once, even with several threads, so repeated calls
  // register nothing twice.
  static const bool registered = [] {
    engine::Resources::RegisterReader<AppInfo>(&AppInfo::FromJson);
    return true;
  }();
  (void)registered;
}

std::shared_ptr<AppInfo> AppInfo::Main() {
  RegisterReader();
  if (auto info = engine::Resources::Load<AppInfo>(RESOURCE)) return info;
  engine::Log::Warning("App info asset missing or malformed; the built-in store names are used");
  return std::make_shared<AppInfo>();
}

}  // namespace Korrin::UI
