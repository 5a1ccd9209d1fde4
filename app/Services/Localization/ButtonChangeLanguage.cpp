/*
 * Ties the click handler to the component's enabled state: OnEnable adds it to the button found in
 * Awake and OnDisable removes it, and an object without a button is left alone.
 */
#include "Services/Localization/ButtonChangeLanguage.h"

#include "Services/Localization/LocalizationManager.h"
#include "engine/ui/Button.h"

namespace Korrin::Localization {

void ButtonChangeLanguage::Awake() { _btn = GetComponent<engine::Button>(); }

void ButtonChangeLanguage::OnEnable() {
  if (_btn) _btn->onClick.Add(this, &ButtonChangeLanguage::OnClick);
}

void ButtonChangeLanguage::OnDisable() {
  if (_btn) _btn->onClick.Remove(this, &ButtonChangeLanguage::OnClick);
}

void ButtonChangeLanguage::OnClick() {
  if (LocalizationManager* manager = LocalizationManager::Instance) manager->ChangeToNextLanguage();
}

}  // namespace Korrin::Localization
