/*
 * Switches the balloons layer and the panel together, with sound on showing and events on closing.
 */
#include "Core/Scripts/CongratulationsGlobos/Congratulations.h"

#include "Core/Scripts/CongratulationsGlobos/CelebrationSound.h"
#include "engine/core/GameObject.h"

namespace Merrowind {

void Congratulations::Show() {
  if (GlobosCanvas) GlobosCanvas->SetActive(true);
  gameObject().SetActive(true);
  // Played after activation, since Play skips an inactive source.
  CelebrationSound::Play(audioSource.Get(), showClip);
}

void Congratulations::ShowWithDelay(float seconds) {
  Invoke([this] { Show(); }, seconds);
}

void Congratulations::CloseWindows() {
  if (GlobosCanvas) GlobosCanvas->SetActive(false);
  gameObject().SetActive(false);
  // Raised last, so listeners find both already hidden.
  PanelCloseEvent.Raise();
  closed_panel.Raise();
}

}  // namespace Merrowind
