// The ICongratulations a scene puts on a game's object: showing runs the scene-bound
// callbacks (a panel's Show), and the scene binds ExecuteCallback to the panel's closing.
#pragma once
#include <functional>

#include "Services/Core/Implementations/Congratulations/ICongratulations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merrowind {

class CongratulationsImplementation : public engine::Component, public ICongratulations {
public:
  /// Scene-bound callbacks that actually show the celebration.
  engine::Event<> _showCongratulations;

  /// Runs _showCongratulations.
  void ShowCongratulations() override;
  /// Stores the game's callback, replacing any earlier one.
  void SetCallback(std::function<void()> callback) override;
  /// Runs ShowCongratulations after seconds.
  void ShowCongratulationsWithDelay(float seconds) override;
  /// Calls the stored callback, if one was set.
  void ExecuteCallback();

private:
  std::function<void()> _congratulationsCallback;
};

}  // namespace Merrowind
