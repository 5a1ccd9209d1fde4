// The gate's logic: three different numbers from 1 to 9 drawn at every opening, checked digit by
// digit, with a limited number of wrong taps. Showing them is ParentalUI's; what follows, the responses'.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Merrowind {

class ParentalUI;
class ParentalResponses;

/// Sits on the gate panel with its ParentalUI.
class ParentalControl : public engine::Component {
public:
  /// The numbers asked for, in order.
  std::vector<int> RandomValues;
  /// How many numbers are drawn and how many wrong taps are allowed (at least 3).
  int MaxTries = 3;
  engine::Ref<ParentalUI> _parentalUi;
  /// Told when the gate is passed or given up, in order.
  std::vector<engine::Ref<ParentalResponses>> _responses;

  /// Checks digit against the next expected number; true when it was the one.
  bool OnEnterValue(int digit);
  /// How many numbers have been entered correctly.
  int GetCurrentIndex() const { return _currentIndex; }
  /// Wrong taps since the gate opened.
  int GetCounterTries() const { return _counterTries; }

protected:
  void Awake() override;
  void OnEnable() override;

private:
  void DrawNumbers();
  void NotifyAllCorrect();
  void NotifyAllFails();

  int _currentIndex = 0;
  int _counterTries = 0;
};

}  // namespace Merrowind
