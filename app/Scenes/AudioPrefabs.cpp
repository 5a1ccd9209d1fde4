/*
 * Assembles the audio objects in code: a manager root with one child object per channel, and
 * buttons that switch a channel or play an interface sound. Toggle and click buttons both get
 * their sound through AddButtonSound, which looks up the config with Sound and hands it to a
 * trigger component on the button's own object.
 */
#include "Scenes/AudioPrefabs.h"

#include "Core/Audio/AudioButton.h"
#include "Core/Audio/AudioClips.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/ButtonTriggerSound.h"
#include "Core/Audio/Channel.h"
#include "Core/Audio/TriggerSoundConfig.h"
#include "Core/Interactables/ToggleButton.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

namespace Merrowind {

using namespace engine;

namespace {

Channel* MakeChannel(Transform* parent, ChannelType type) {
  GameObject* go = GameObject::Create(ChannelTypeName(type), parent);
  auto* source = go->AddComponent<AudioSource>();
  // The channel decides when the player starts, so a switched-off channel never sounds.
  source->SetPlayOnAwake(false);
  auto* channel = go->AddComponent<Channel>();
  channel->_channelType = type;
  // Just the music channel gets a clip, loop and volume here. Its start is requested on the
  // channel, while the source's own flag stays off.
  if (type == ChannelType::Music) {
    source->SetClip(Resources::Load<AudioClip>(AudioClips::MENU_THEME));
    source->SetLoop(true);
    source->SetVolume(AudioPrefabs::MUSIC_VOLUME);
    channel->_playOnAwake = true;
  }
  return channel;
}

}  // namespace

GameObject* AudioPrefabs::AudioManager(Transform* parent) {
  // The manager comes first on the root so a second copy is gone before its channels wake.
  GameObject* root = GameObject::Create("AudioManager", parent);
  auto* manager = root->AddComponent<Merrowind::AudioManager>();
  manager->channels.push_back(MakeChannel(root->GetTransform(), ChannelType::Music));
  manager->channels.push_back(MakeChannel(root->GetTransform(), ChannelType::Sound));
  return root;
}

Button* AudioPrefabs::ToggleAudioButton(Transform* parent, ChannelType type, Vector2 anchor, Vector2 pos) {
  // Any type other than Music takes the speaker pictures.
  const bool music = type == ChannelType::Music;
  const std::string on = music ? "Audio/MusicOn" : "Audio/SoundOn";
  const std::string off = music ? "Audio/MusicOff" : "Audio/SoundOff";
  // No handler is passed yet, because the switch needs the AudioButton added below. The button
  // starts with the "on" picture, the same sprite given to TurnImage.
  Button* button =
      Kit::IconButton(parent, std::string(ChannelTypeName(type)) + "Button", on, anchor, pos, 1.0f, nullptr);
  GameObject* go = button->GetGameObject();
  auto* toggle = go->AddComponent<ToggleButton>();
  toggle->TurnImage = Resources::Load<Sprite>(on);
  toggle->OffImage = Resources::Load<Sprite>(off);
  auto* audio = go->AddComponent<AudioButton>();
  audio->_channelType = type;
  button->onClick.Add([audio] { audio->OnAudioButtonClick(); }, audio);
  // After the switch: turning sound on answers with the toggle sound, turning it off stays quiet.
  AddButtonSound(button, "Toggle");
  return button;
}

ButtonTriggerSound* AudioPrefabs::AddClickSound(Button* button) { return AddButtonSound(button, "Click"); }

ButtonTriggerSound* AudioPrefabs::AddButtonSound(Button* button, const std::string& name) {
  // A null button yields a null trigger, also through AddClickSound. An unknown name still adds
  // the trigger, with a null _sound.
  if (!button) return nullptr;
  auto* trigger = button->GetGameObject()->AddComponent<ButtonTriggerSound>();
  trigger->_sound = Sound(name);
  return trigger;
}

std::shared_ptr<TriggerSoundConfig> AudioPrefabs::Sound(const std::string& name) {
  return TriggerSoundConfig::Load(std::string(AudioClips::TRIGGERS_FOLDER) + name);
}

}  // namespace Merrowind
