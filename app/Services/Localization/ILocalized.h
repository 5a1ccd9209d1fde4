// What the localisation manager calls on every visible translated text or image when the
// language changes. Finding the resource and applying it is the implementer's job.
#pragma once

namespace Korrin::Localization {

/// Something on screen that shows a resource in the current language.
class ILocalized {
public:
  virtual ~ILocalized() = default;
  /// Fetches the resource for this id in the current language and applies it.
  virtual void SetLocalizedResource() = 0;
};

}  // namespace Korrin::Localization
