#include "Core/Scripts/CongratulationsGlobos/GlobosPanel.h"

#include "Core/Scripts/Canvas/AvailableColors.h"
#include "Core/Scripts/CongratulationsGlobos/CelebrationSound.h"
#include "Core/Scripts/CongratulationsGlobos/Globo.h"
#include "engine/audio/AudioSource.h"

namespace Merrowind {

using namespace engine;

void GlobosPanel::Awake() {
  globos.clear();
  for (Globo* g : GetComponentsInChildren<Globo>(true)) {
    g->SetPanel(this);
    globos.emplace_back(g);
  }
}

void GlobosPanel::OnEnable() {
  for (const Ref<Globo>& g : globos) {
    if (!g) continue;
    if (colors) g->SetColor(colors->RandomColor());
    // A balloon popped last time is inactive: activating it puts it back at its start.
    g->gameObject().SetActive(true);
  }
}

void GlobosPanel::PlayPop() { CelebrationSound::Play(audioSource.Get(), popClip); }

}  // namespace Merrowind
