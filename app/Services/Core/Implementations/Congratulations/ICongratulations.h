// A celebration a game can ask for without knowing how it is shown, with one callback when
// it is over.
#pragma once
#include <functional>

namespace Merrowind {

class ICongratulations {
public:
  virtual ~ICongratulations() = default;
  /// Shows the celebration now.
  virtual void ShowCongratulations() = 0;
  /// Sets the callback run when the celebration is over (replacing any earlier one).
  virtual void SetCallback(std::function<void()> callback) = 0;
  /// Shows the celebration after seconds.
  virtual void ShowCongratulationsWithDelay(float seconds) = 0;
};

}  // namespace Merrowind
