/*
 * Hides the gate panel after the last allowed wrong tap.
 */
#include "Modules/Parental/ParentalClose.h"

namespace Merrowind {

void ParentalClose::OnAllFails() {
  if (parentalPanel) parentalPanel->SetActive(false);
}

}  // namespace Merrowind
