#include "Services/Localization/LocalizeRichText.h"

#include "Services/Localization/LocalizationManager.h"

namespace Korrin::Localization {

void LocalizeRichText::Awake() {
  LocalizeResource::Awake();
  // The translations of such labels carry tags; shown raw they would read as code.
  if (engine::Text* label = _component.Get()) label->supportRichText = true;
}

void LocalizeRichText::SetLocalizedResource() {
  engine::Text* label = _component.Get();
  if (!label) return;
  LocalizationManager* manager = LocalizationManager::Instance;
  label->text = manager ? manager->FindTextForId(_id) : std::string();
}

}  // namespace Korrin::Localization
