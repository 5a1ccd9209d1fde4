/*
 * Starts a coroutine that waits the set time, then raises the event if it has listeners.
 */
#include "Core/Scripts/SceneManagement/ChangeSceneAfter.h"

namespace Merrowind {

void ChangeSceneAfter::Start() { StartCoroutine(WaitAndTrigger()); }

engine::Routine ChangeSceneAfter::WaitAndTrigger() {
  co_await engine::Wait(time);
  if (!event_to_trigger.Empty()) event_to_trigger.Raise();
}

}  // namespace Merrowind
