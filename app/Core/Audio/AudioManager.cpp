/*
 * Keeps one manager alive across scene loads. Awake claims Instance and caches the Sound channel,
 * and TriggerSound later plays on that cached channel without searching the list again.
 */
#include "Core/Audio/AudioManager.h"

#include "Core/Audio/Channel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Merrowind {

void AudioManager::Awake() {
  if (Instance && Instance != this) {
    // Destroying marks the whole object at once, so its channels never wake and never play.
    engine::Destroy(GetGameObject());
    return;
  }
  Instance = this;
  SoundChannel = GetChannel(ChannelType::Sound);
  engine::DontDestroyOnLoad(GetGameObject());
}

void AudioManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and it must not clear the surviving manager's pointer.
  if (Instance == this) Instance = nullptr;
}

Channel* AudioManager::GetChannel(ChannelType type) const {
  for (const engine::Ref<Channel>& c : channels) {
    if (c && c->ChannelType() == type) return c.Get();
  }
  return nullptr;
}

void AudioManager::MuteMusic(bool mute) {
  for (const engine::Ref<Channel>& c : channels) {
    // Channels that are off are skipped both ways, so unmuting does not restart music the parent
    // switched off.
    if (!c || c->ChannelType() != ChannelType::Music || !c->IsOn()) continue;
    c->Stop(mute);
    c->Mute(mute);
  }
}

void AudioManager::TriggerSound(std::shared_ptr<engine::AudioClip> clip) {
  if (!SoundChannel) {
    engine::Log::Warning("AudioManager has no Sound channel to play on");
    return;
  }
  SoundChannel->SetClip(std::move(clip));
  SoundChannel->TriggerSoundEffect();
}

}  // namespace Merrowind
