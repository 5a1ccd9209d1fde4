// A game's play timer: starts on the game's first frame and sends the end-of-game analytics
// event with the minutes played when the child leaves or the app quits.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Merrowind {

class TimeController : public engine::Component {
public:
  /// The game's analytics name.
  std::string GameName;

  /// Measures the time since the first frame and sends it.
  void StopTimerAndSend();
  /// Sends the end-of-game event with the given minutes.
  void SendEvent(float value);

protected:
  void Start() override;
  void OnApplicationQuit() override;

private:
  float _startTime = 0.0f;  // seconds of the engine clock
  float _finalTime = 0.0f;  // seconds played
};

}  // namespace Merrowind
