#include "Core/Audio/AudioButton.h"

#include <fmt/format.h>

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/Channel.h"
#include "Core/Interactables/ToggleButton.h"
#include "engine/core/Log.h"

namespace Merrowind {

void AudioButton::Awake() { toggleBtn = GetComponent<ToggleButton>(); }

void AudioButton::Start() {
  if (!AudioManager::Instance) {
    // Without the manager there is nothing to switch; the button keeps its authored look.
    engine::Log::Warning(fmt::format("AudioButton {}: no AudioManager", ChannelTypeName(_channelType)));
    return;
  }
  myChannel = AudioManager::Instance->GetChannel(_channelType);
  if (myChannel && toggleBtn) toggleBtn->SetButtonState(myChannel->IsOn());
}

void AudioButton::OnAudioButtonClick() {
  if (!myChannel) return;
  myChannel->Toggle();
  if (toggleBtn) toggleBtn->SetButtonState(myChannel->IsOn());
}

}  // namespace Merrowind
