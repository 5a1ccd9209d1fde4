// Tells a game whether the parent has sound effects switched on, without tying it to the
// audio manager.
#pragma once

namespace Merrowind {

class ISoundChecker {
public:
  virtual ~ISoundChecker() = default;
  /// True when sound effects are switched on.
  virtual bool IsSoundsOn() const = 0;
};

}  // namespace Merrowind
