/*
 * Shows the gate on request and, on a pass, hides it before starting the share; a give-up only
 * hides it.
 */
#include "Modules/Parental/ParentalShare.h"

#include "Services/UI/Share.h"

namespace Merrowind {

void ParentalShare::Show() {
  if (parentalPanel) parentalPanel->SetActive(true);
}

void ParentalShare::OnAllCorrect() {
  if (parentalPanel) parentalPanel->SetActive(false);
  if (shareComponent) shareComponent->ShareEmbedImage();
}

void ParentalShare::OnAllFails() {
  if (parentalPanel) parentalPanel->SetActive(false);
}

}  // namespace Merrowind
