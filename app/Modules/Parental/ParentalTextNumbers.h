// The label that spells out the gate's numbers.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Merrowind {

class ParentalTextNumbers : public engine::Component {
public:
  engine::Ref<engine::Text> NumbersText;

  /// Shows text on the label.
  void SetText(const std::string& text);
};

}  // namespace Merrowind
