/*
 * Passes the finished line of number words to the label, if set.
 */
#include "Modules/Parental/ParentalTextNumbers.h"

#include "engine/ui/Text.h"

namespace Merrowind {

void ParentalTextNumbers::SetText(const std::string& text) {
  if (NumbersText) NumbersText->text = text;
}

}  // namespace Merrowind
