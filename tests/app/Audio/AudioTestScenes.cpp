/*
 * Supplies the scenes the audio tests load and the fixture's start-up and play counting. The
 * fixture's constructor registers the scenes, Launch then starts a host on one of them, and Plays
 * reads the backend's record, so it needs a launched host.
 */
#include "AudioTestScenes.h"

#include "Core/Audio/MusicOffHere.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/AudioWrapperImplementation/AudioWrapperImplementation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

using namespace Merrowind;
using namespace engine;

namespace audiotest {

void RegisterScenes() {
  // The fixture is constructed anew for each test, but the scenes stay registered for the whole
  // process.
  static bool done = false;
  if (done) return;
  done = true;
  World::RegisterScene(PARENTS, [] {
    Transform* canvas = Kit::Canvas("Canvas", 0)->GetTransform();
    AudioPrefabs::ToggleAudioButton(canvas, ChannelType::Music, {0.5f, 0.5f}, {-150.0f, 0.0f});
    AudioPrefabs::ToggleAudioButton(canvas, ChannelType::Sound, {0.5f, 0.5f}, {150.0f, 0.0f});
    Button* play = Kit::TextButton(canvas, "Play", "UI/ButtonGreen", "Play", {0.5f, 0.2f}, {},
                                   {360.0f, 140.0f}, nullptr);
    AudioPrefabs::AddClickSound(play);
  });
  World::RegisterScene(QUIET_GAME, [] {
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<MusicOffHere>();
    game->AddComponent<AudioWrapperImplementation>();
  });
  World::RegisterScene(PLAIN, [] { Kit::Canvas("Canvas", 0); });
}

void AudioApp::Launch(const std::string& scene, bool withManager, const std::string& dataDir) {
  engine::TestHost::Options options;
  options.dataDir = dataDir;
  host = std::make_unique<engine::TestHost>(options);
  // Captured by value, so the start-up code does not depend on Launch's parameters.
  host->Start([scene, withManager] {
    // Made before the scene, so the scene's objects come up with a manager already there.
    if (withManager) Instantiate(AudioPrefabs::AudioManager);
    World::Current()->LoadSceneNow(scene);
  });
}

int AudioApp::Plays(const std::string& clip) const {
  int n = 0;
  // Plays that have ended or been cut off still count.
  for (const auto& r : Null().GetPlayed()) n += r.clip == clip ? 1 : 0;
  return n;
}

}  // namespace audiotest
