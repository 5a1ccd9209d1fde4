/*
 * Links a game to the scene's celebration: showing raises the scene's event, and ExecuteCallback
 * calls what the game stored.
 */
#include "Services/Core/Implementations/Congratulations/CongratulationsImplementation.h"

namespace Merrowind {

void CongratulationsImplementation::ShowCongratulations() { _showCongratulations.Raise(); }

void CongratulationsImplementation::SetCallback(std::function<void()> callback) {
  _congratulationsCallback = std::move(callback);
}

void CongratulationsImplementation::ShowCongratulationsWithDelay(float seconds) {
  Invoke([this] { ShowCongratulations(); }, seconds);
}

void CongratulationsImplementation::ExecuteCallback() {
  // The callback is kept after the call, so closing a later celebration runs it again.
  if (_congratulationsCallback) _congratulationsCallback();
}

}  // namespace Merrowind
