// The persistent audio manager: owns the music and sound channels for the whole run and plays
// the interface's one-shot sounds on the sound channel. The channels keep their own on/off state.
#pragma once
#include <memory>
#include <vector>

#include "Core/Audio/ChannelType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace Merrowind {

class Channel;

class AudioManager : public engine::Component {
public:
  /// The single audio manager of the run, or nullptr.
  static inline AudioManager* Instance = nullptr;

  /// Scene data: the channels, in the order they are searched.
  std::vector<engine::Ref<Channel>> channels;
  /// The first channel of type Sound, found when created.
  engine::Ref<Channel> SoundChannel;

  /// The first channel of that type, or nullptr.
  Channel* GetChannel(ChannelType type) const;
  /// Stops and mutes (true), or restarts from the start and unmutes (false), every music channel that is on.
  void MuteMusic(bool mute);
  /// Plays clip on the sound channel, cutting the effect still playing there.
  void TriggerSound(std::shared_ptr<engine::AudioClip> clip);

protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Merrowind
