/*
 * Draws distinct numbers whenever the gate is enabled, hands them to the UI and checks the taps
 * against them in order. The UI sends each tap to OnEnterValue, which answers right or wrong. On
 * the third right digit, or on the last allowed miss, it tells the UI first and then the
 * responses.
 */
#include "Modules/Parental/ParentalControl.h"

#include <algorithm>

#include "Modules/Parental/ParentalResponses.h"
#include "Modules/Parental/ParentalUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Merrowind {

void ParentalControl::Awake() {
  if (!_parentalUi) _parentalUi = GetGameObject()->GetComponent<ParentalUI>();
}

void ParentalControl::OnEnable() {
  if (!_parentalUi) _parentalUi = GetGameObject()->GetComponent<ParentalUI>();
  DrawNumbers();
  if (_parentalUi) {
    _parentalUi->currentNumbers = RandomValues;
    _parentalUi->DisplayNumbers();
  }
}

void ParentalControl::DrawNumbers() {
  _currentIndex = 0;
  _counterTries = 0;
  // Fewer than three numbers would make the gate trivial (and three of nine digits must stay distinct).
  const int count = std::clamp(MaxTries, 3, 9);
  RandomValues.assign(static_cast<size_t>(count), 0);
  for (int& value : RandomValues) {
    int candidate;
    // Redraws until the number is not in the list yet; places still holding 0 cannot match, as the
    // draw gives 1 to 9.
    do {
      candidate = engine::Random::Range(1, 10);
    } while (std::find(RandomValues.begin(), RandomValues.end(), candidate) != RandomValues.end());
    value = candidate;
  }
}

bool ParentalControl::OnEnterValue(int digit) {
  if (_currentIndex < static_cast<int>(RandomValues.size()) &&
      digit == RandomValues[static_cast<size_t>(_currentIndex)]) {
    _currentIndex += 1;
    if (_currentIndex == 3) {
      _currentIndex = 0;
      if (_parentalUi) _parentalUi->AllCorrect();
      NotifyAllCorrect();
    }
    return true;
  }
  // Misses add up over the whole opening, and right digits in between do not clear them.
  _counterTries += 1;
  if (_counterTries == MaxTries) {
    if (_parentalUi) _parentalUi->FailAll();
    NotifyAllFails();
  } else {
    _currentIndex = 0;
  }
  return false;
}

void ParentalControl::NotifyAllCorrect() {
  // A response may hide the gate or leave the scene: work on a copy.
  const auto responses = _responses;
  for (const auto& r : responses) {
    if (r) r->OnAllCorrect();
  }
}

void ParentalControl::NotifyAllFails() {
  const auto responses = _responses;
  for (const auto& r : responses) {
    if (r) r->OnAllFails();
  }
}

}  // namespace Merrowind
