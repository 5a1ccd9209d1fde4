// The app's facts that leave the app: its store identity, the maker's store names and the
// privacy policy's address (a setting of the services file, never code). Using them is the links'.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korrin::UI {

/// A data asset ("Parental/AppInfo").
class AppInfo {
public:
  /// Resource path of the shipped asset.
  static constexpr const char* RESOURCE = "Parental/AppInfo";

  /// The app's own package identifier in the store.
  std::string _packageId = "app.pandelby";
  /// The maker's publisher name in the Android store.
  std::string _playstoreName = "Merrowind";
  /// The maker's name in the Apple store.
  std::string _iosStoreName = "Merrowind";

  const std::string& PlaystoreName() const { return _playstoreName; }
  const std::string& IosStoreName() const { return _iosStoreName; }
  const std::string& PackageId() const { return _packageId; }

  /// The privacy policy's address: `privacyPolicyUrl` of the services settings.
  static std::string PRIVACY_POLICY_LINK();
  /// The shipped asset, or the built-in defaults (with a warning) when it is missing.
  static std::shared_ptr<AppInfo> Main();
  /// The asset from its JSON form; nullptr when malformed.
  static std::shared_ptr<AppInfo> FromJson(const nlohmann::json& j);
  /// Lets Resources load the asset type.
  static void RegisterReader();
};

}  // namespace Korrin::UI
