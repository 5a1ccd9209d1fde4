/*
 * Shows its own object for SHOWN_SECONDS, then hides it and raises closed_panel.
 */
#include "Services/Core/Implementations/Congratulations/FakeCongratulations.h"

#include "engine/core/GameObject.h"

namespace Merrowind {

void FakeCongratulations::Show() {
  gameObject().SetActive(true);
  Invoke([this] { CloseWindows(); }, SHOWN_SECONDS);
}

void FakeCongratulations::ShowWithDelay(float seconds) {
  Invoke([this] { Show(); }, seconds);
}

void FakeCongratulations::CloseWindows() {
  // Hidden before the event, so listeners find the window already inactive.
  gameObject().SetActive(false);
  closed_panel.Raise();
}

}  // namespace Merrowind
