// The analytics service as games see it: one static call that records how long a game was
// played. Without a service instance the event is dropped.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Korrin::Analytics {

class CloudServices : public engine::Component {
public:
  /// The single service; nullptr until one is created.
  static inline CloudServices* Instance = nullptr;

  /// Records that a game was left after the given minutes; dropped without a service.
  static void SendEndGameEvent(const std::string& gameName, float minutes);

  /// Sends "MiniGame_Close_" + game name with the minutes played.
  virtual void SendEndGame(const std::string& gameName, float minutes) = 0;
};

}  // namespace Korrin::Analytics
