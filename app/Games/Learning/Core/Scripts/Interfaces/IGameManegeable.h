// What a game manager answers to: a new game, a stage done, a win, a loss and an answer to test.
// How each game runs its rounds is the implementer's.
#pragma once
#include <string>

namespace Merrowind {

class IGameManegeable {
public:
  virtual ~IGameManegeable() = default;
  /// Starts a new game from its first stage.
  virtual void NewGame() = 0;
  /// Handles a right answer: the next stage, or the end of the game.
  virtual void OnCompleteStage() = 0;
  /// Handles a won game.
  virtual void OnWin() = 0;
  /// Handles a lost game.
  virtual void OnLoss() = 0;
  /// Tests an answer given as its text form.
  virtual void CheckValue(const std::string& value) = 0;
};

}  // namespace Merrowind
