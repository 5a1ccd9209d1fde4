// A headless app with or without the audio manager, small scenes that use the audio pieces,
// and shorthands to read what the null audio backend played.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/Channel.h"
#include "engine/app/TestHost.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace audiotest {

/// Parents' corner: the two channel toggles and a "Play" button with the click sound.
constexpr const char* PARENTS = "AudioTest/Parents";
/// A game with music of its own: a MusicOffHere and a sound checker on "Game".
constexpr const char* QUIET_GAME = "AudioTest/QuietGame";
/// A scene with nothing that sounds.
constexpr const char* PLAIN = "AudioTest/Plain";

/// Makes the scenes above loadable (once per process).
void RegisterScenes();

class AudioApp : public ::testing::Test {
protected:
  AudioApp() { RegisterScenes(); }

  /// Starts the app on scene, with the audio manager made as the splash makes it unless told not to.
  void Launch(const std::string& scene, bool withManager = true, const std::string& dataDir = "");
  /// Ends the run (the preference file stays when a data folder was given).
  void Quit() { host.reset(); }

  engine::NullAudioBackend& Null() const {
    return *dynamic_cast<engine::NullAudioBackend*>(engine::AudioSystem::Main().GetBackend());
  }
  /// How many times the backend was asked to play the clip with this name.
  int Plays(const std::string& clip) const;
  Merrowind::Channel* Music() const {
    return Merrowind::AudioManager::Instance->GetChannel(Merrowind::ChannelType::Music);
  }
  Merrowind::Channel* Sound() const {
    return Merrowind::AudioManager::Instance->GetChannel(Merrowind::ChannelType::Sound);
  }
  engine::AudioSource* MusicSource() const { return Music()->GetAudioSource(); }
  engine::AudioSource* SoundSource() const { return Sound()->GetAudioSource(); }

  std::unique_ptr<engine::TestHost> host;
};

}  // namespace audiotest
