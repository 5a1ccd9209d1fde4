/*
 * Looks up the text for the id fixed in Awake; an unknown id puts the manager's not-found message
 * on the label.
 */
#include "Services/Localization/LocalizeText.h"

#include "Services/Localization/LocalizationManager.h"

namespace Korrin::Localization {

void LocalizeText::SetLocalizedResource() {
  engine::Text* label = _component.Get();
  if (!label) return;
  LocalizationManager* manager = LocalizationManager::Instance;
  label->text = manager ? manager->FindTextForId(_id) : std::string();
}

}  // namespace Korrin::Localization
