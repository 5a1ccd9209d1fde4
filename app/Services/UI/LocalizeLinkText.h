// Keeps a rich-text label in the current language as a lead-in followed by one link, e.g.
// "See our <link>Terms and Privacy Policy</link>". What a tap on the link does is OpenLink's.
#pragma once
#include "Services/Localization/ILocalized.h"
#include "Services/Localization/LocalizationIds.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Korrin::UI {

/// Sits on the label with its OpenLink.
class LocalizeLinkText : public engine::Component, public Localization::ILocalized {
public:
  /// Id of the words before the link.
  Localization::LocalizationIds LeadId = Localization::LocalizationIds::Terms_See;
  /// Id of the link's words.
  Localization::LocalizationIds LinkId = Localization::LocalizationIds::TermsPoput_LinkText;
  /// The link's colour, "#RRGGBB".
  std::string LinkColor = "#266ED6";

  void SetLocalizedResource() override;
  /// The label text for these words: lead, a space, then the link in its colour.
  static std::string Compose(const std::string& lead, const std::string& link, const std::string& color);

protected:
  void OnEnable() override { SetLocalizedResource(); }
};

}  // namespace Korrin::UI
