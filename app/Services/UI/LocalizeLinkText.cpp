/*
 * Composes a label's rich text from two localized strings and writes it to the Text on the same
 * object. The words pass through Plain before the tags are added, so only the tags written here
 * remain markup.
 */
#include "Services/UI/LocalizeLinkText.h"

#include "Services/Localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Korrin::UI {

namespace {
// The words come from dictionaries: keep a stray '<' from opening a tag.
std::string Plain(const std::string& s) {
  std::string out;
  // Going byte by byte is fine for UTF-8, where '<' never occurs inside a multi-byte character.
  for (char c : s) {
    if (c == '<')
      out += "\xE2\x80\xB9";  // U+2039, looks alike and is no tag
    else
      out += c;
  }
  return out;
}
}  // namespace

std::string LocalizeLinkText::Compose(const std::string& lead, const std::string& link,
                                      const std::string& color) {
  // An empty lead adds no space, so the label then starts with the link.
  std::string text = lead.empty() ? std::string() : Plain(lead) + " ";
  return text + "<link=\"policy\"><color=" + color + ">" + Plain(link) + "</color></link>";
}

void LocalizeLinkText::SetLocalizedResource() {
  auto* label = GetGameObject()->GetComponent<engine::Text>();
  auto* manager = Localization::LocalizationManager::Instance;
  if (!label || !manager) return;
  label->text = Compose(manager->FindTextForId(std::string(Localization::IdName(LeadId))),
                        manager->FindTextForId(std::string(Localization::IdName(LinkId))), LinkColor);
}

}  // namespace Korrin::UI
