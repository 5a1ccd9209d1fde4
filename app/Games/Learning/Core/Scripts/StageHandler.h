// Counts the right answers of a learning game and tells the scene when a stage or the whole
// game is done. What a stage shows is left to the manager and the UI.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merrowind::Learning {

class StageHandler : public engine::Component {
public:
  /// The scene's stage handler, or nullptr.
  static inline StageHandler* Instance = nullptr;
  /// Raised when the last stage of a game was answered.
  static inline engine::Event<> CompleteAllStagesEvent;
  /// Raised when a stage that is not the last was answered.
  static inline engine::Event<> NewStageEvent;

  /// Right answers so far in this game.
  int currentStage = 0;
  /// Right answers that complete a game.
  int stageMax = 0;

  /// Counts one right answer and raises the matching event; true when a new game starts.
  bool IncreaseAndCheckStage();
  /// Counts one right answer without telling anyone.
  void IncreaseStage() { ++currentStage; }
  /// Back to the first stage.
  void ResetStage() { currentStage = 0; }
  /// True when every stage of the game is answered.
  bool IsAllStageCompleted() const { return currentStage == stageMax; }
  /// True when every stage of the game is answered.
  bool IsLastStage() const { return currentStage == stageMax; }

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind::Learning
