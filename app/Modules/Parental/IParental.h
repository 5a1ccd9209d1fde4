// What a parental gate tells whoever it guards: passed, or given up. What follows is theirs.
#pragma once

namespace Merrowind {

class IParental {
public:
  virtual ~IParental() = default;
  /// The three numbers were tapped in order.
  virtual void OnAllCorrect() = 0;
  /// The gate ran out of tries.
  virtual void OnAllFails() = 0;
};

}  // namespace Merrowind
