/*
 * Checks the audio manager's music and sound channels through what the null backend was asked to
 * play, the state of the audio sources and the stored preferences. Apart from one case that builds
 * its own World, the tests launch a small scene with the AudioApp fixture, then tap buttons, load
 * scenes or call the components directly. Play counts add up from launch on, so they tell how
 * often a clip was started, not whether it still sounds; IsPlaying and the voice count tell that.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "AudioTestScenes.h"
#include "Core/Audio/AudioClips.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/Channel.h"
#include "Core/Audio/MusicOffHere.h"
#include "Core/Interactables/ToggleButton.h"
#include "Scenes/AudioPrefabs.h"
#include "Services/AudioWrapper/ISoundChecker.h"
#include "Services/AudioWrapperImplementation/AudioWrapperImplementation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Merrowind;
using namespace engine;
using audiotest::AudioApp;

namespace {

std::shared_ptr<AudioClip> Clip(const char* path) { return Resources::Load<AudioClip>(path); }

// Gives null when the object or its component is missing, so a test can assert on the result
// before using it.
ToggleButton* Toggle(TestHost& host, const std::string& name) {
  GameObject* go = host.Find("Canvas/" + name);
  return go ? go->GetComponent<ToggleButton>() : nullptr;
}

// The object and its Image must exist, as neither lookup is checked. The reference points into the
// Image, so it must not outlive it.
const std::shared_ptr<Sprite>& Shown(TestHost& host, const std::string& name) {
  return host.Find("Canvas/" + name)->GetComponent<Image>()->overrideSprite;
}

/// A data folder that outlives one run, removed when the test ends.
struct KeptDataDir {
  // The process id keeps test processes running side by side apart, and the test name separates
  // tests within one process. It has to be built inside a running test, because
  // current_test_info() is null outside one.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("pandelby-audio-" + std::to_string(getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                         .string();
  // Clears what an earlier process with the same id may have left, so the first launch finds no
  // stored settings.
  KeptDataDir() { std::filesystem::remove_all(path); }
  ~KeptDataDir() { std::filesystem::remove_all(path); }
};

}  // namespace

// ----- the manager and its music ----------------------------------------------------------

TEST_F(AudioApp, TheManagerStartsTheLoopingThemeAndKeepsItAcrossSceneLoads) {
  Launch(audiotest::PLAIN);
  ASSERT_NE(AudioManager::Instance, nullptr);
  EXPECT_TRUE(MusicSource()->IsPlaying());
  // Asserted rather than expected, because the next line reads front() and needs an entry to be
  // there.
  ASSERT_EQ(Plays("MenuTheme"), 1);
  EXPECT_TRUE(Null().GetPlayed().front().loop);
  EXPECT_EQ(AudioManager::Instance->SoundChannel.Get(), Sound());
  AudioManager* first = AudioManager::Instance;

  host->GetWorld().LoadScene(audiotest::PARENTS);
  host->StepSeconds(1.0f);
  host->GetWorld().LoadScene(audiotest::PLAIN);
  host->StepSeconds(1.0f);
  EXPECT_EQ(AudioManager::Instance, first);
  EXPECT_TRUE(MusicSource()->IsPlaying());
  EXPECT_EQ(Plays("MenuTheme"), 1) << "a scene load must not restart the music";
  // Two steps of one second have passed since launch, so only a theme that carried on gets beyond
  // 1.9 s; one restarted by the second load would read about 1 s.
  EXPECT_GT(MusicSource()->GetTime(), 1.9f);
}

// The extra manager must go without disturbing the first: the Instance pointer stays, and the
// theme is not started a second time.
TEST_F(AudioApp, ASecondManagerDestroysItselfBeforeItsChannelsSound) {
  Launch(audiotest::PLAIN);
  AudioManager* first = AudioManager::Instance;
  Instantiate(AudioPrefabs::AudioManager);
  host->Step(2);
  EXPECT_EQ(AudioManager::Instance, first);
  EXPECT_EQ(host->GetWorld().FindObjectsOfType<AudioManager>().size(), 1u);
  // The first manager's music and sound channels; had the duplicate's channels survived, there
  // would be more than two.
  EXPECT_EQ(host->GetWorld().FindObjectsOfType<Channel>().size(), 2u);
  EXPECT_EQ(Plays("MenuTheme"), 1);
}

// ----- sound triggers ---------------------------------------------------------------------

TEST_F(AudioApp, ASecondTriggerCutsTheFirstOnTheSoundChannel) {
  Launch(audiotest::PLAIN);
  // The theme is already sounding, so later counts are compared with this baseline instead of a
  // fixed number.
  const int musicVoices = Null().GetActiveVoiceCount();
  AudioManager::Instance->TriggerSound(Clip(AudioClips::CHEER));
  host->Step();
  ASSERT_EQ(Null().GetActiveVoiceCount(), musicVoices + 1);
  AudioManager::Instance->TriggerSound(Clip(AudioClips::POP));
  // No step runs between the trigger and this check, so the cut has to happen inside TriggerSound
  // itself.
  EXPECT_EQ(Null().GetActiveVoiceCount(), musicVoices + 1) << "the cheer must stop when the pop starts";
  EXPECT_EQ(Plays("Cheer"), 1);
  EXPECT_EQ(Plays("Pop"), 1);
  EXPECT_EQ(SoundSource()->GetClip()->GetName(), "Pop");
  // Long enough for the short pop to end by itself, while the looping theme goes on.
  host->StepSeconds(0.5f);
  EXPECT_FALSE(SoundSource()->IsPlaying());
  EXPECT_TRUE(MusicSource()->IsPlaying());
}

TEST_F(AudioApp, AClickSoundButtonPlaysTheClickThroughTheSoundChannel) {
  Launch(audiotest::PARENTS);
  ASSERT_TRUE(host->TapObject("Canvas/Play"));
  EXPECT_EQ(Plays("Click"), 1);
  // The play count alone would not tell which channel carried the click; the clip left on the
  // sound channel does.
  EXPECT_EQ(Sound()->GetClip()->GetName(), "Click");
}

// ----- switching channels -----------------------------------------------------------------

TEST_F(AudioApp, TheMusicToggleStopsAndRestartsTheMusicAtOnceAndStoresTheChoice) {
  Launch(audiotest::PARENTS);
  ToggleButton* toggle = Toggle(*host, "MusicButton");
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(Shown(*host, "MusicButton"), toggle->TurnImage);

  ASSERT_TRUE(host->TapObject("Canvas/MusicButton"));
  EXPECT_FALSE(Music()->IsOn());
  EXPECT_FALSE(MusicSource()->IsPlaying());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PreferenceStore::Main().GetInt("MusicSetting", -1), 0);
  EXPECT_EQ(Shown(*host, "MusicButton"), toggle->OffImage);

  // Taken while the music is off, so the one extra play expected below belongs to switching it on.
  const int before = Plays("MenuTheme");
  ASSERT_TRUE(host->TapObject("Canvas/MusicButton"));
  EXPECT_TRUE(MusicSource()->IsPlaying()) << "a start-by-itself channel plays as soon as it is on";
  EXPECT_FALSE(MusicSource()->GetMute());
  EXPECT_EQ(Plays("MenuTheme"), before + 1);
  EXPECT_EQ(PreferenceStore::Main().GetInt("MusicSetting", -1), 1);
  EXPECT_EQ(Shown(*host, "MusicButton"), toggle->TurnImage);
}

TEST_F(AudioApp, SoundSwitchedOffSetsTheClipButPlaysNothingAndTheCheckerAgrees) {
  Launch(audiotest::PARENTS);
  ASSERT_TRUE(host->TapObject("Canvas/SoundButton"));  // the toggle's own sound must not sound
  EXPECT_EQ(Plays("Toggle"), 0);
  EXPECT_FALSE(Sound()->IsOn());
  EXPECT_EQ(PreferenceStore::Main().GetInt("SoundSetting", -1), 0);

  auto pop = Clip(AudioClips::POP);
  AudioManager::Instance->TriggerSound(pop);
  ASSERT_TRUE(host->TapObject("Canvas/Play"));
  // The tap came after the pop trigger, so the click is the clip left on the channel. Both
  // triggers replaced the clip, yet neither reached the backend, as the next check shows.
  EXPECT_EQ(Sound()->GetClip(), Resources::Load<AudioClip>(AudioClips::CLICK));
  EXPECT_EQ(Plays("Pop") + Plays("Click"), 0);
  EXPECT_TRUE(MusicSource()->IsPlaying()) << "the channels switch separately";

  host->GetWorld().LoadScene(audiotest::QUIET_GAME);
  // Lets the scene load finish before its Game object is looked up.
  host->Step(2);
  auto* checker = host->Find("Game")->GetComponent<ISoundChecker>();
  ASSERT_NE(checker, nullptr);
  EXPECT_FALSE(checker->IsSoundsOn());
}

// The order inside the switch matters here: the channel must be on before the toggle sound is
// triggered, or the answer would be swallowed.
TEST_F(AudioApp, SwitchingSoundBackOnAnswersWithTheToggleSound) {
  Launch(audiotest::PARENTS);
  ASSERT_TRUE(host->TapObject("Canvas/SoundButton"));
  ASSERT_TRUE(host->TapObject("Canvas/SoundButton"));
  EXPECT_TRUE(Sound()->IsOn());
  // One play from two taps: the first switched the sound off and stayed silent, the second
  // sounded.
  EXPECT_EQ(Plays("Toggle"), 1);
  EXPECT_EQ(PreferenceStore::Main().GetInt("SoundSetting", -1), 1);
}

// Both launches get the same data folder, so the second one reads the settings the first one
// stored.
TEST_F(AudioApp, ChannelsSwitchedOffStayOffAfterARestart) {
  KeptDataDir dir;
  Launch(audiotest::PARENTS, true, dir.path);
  ASSERT_TRUE(host->TapObject("Canvas/MusicButton"));
  ASSERT_TRUE(host->TapObject("Canvas/SoundButton"));
  // Destroys the host but leaves the folder, which KeptDataDir removes only when the test ends.
  Quit();

  Launch(audiotest::PARENTS, true, dir.path);
  EXPECT_FALSE(Music()->IsOn());
  EXPECT_FALSE(Sound()->IsOn());
  EXPECT_EQ(Plays("MenuTheme"), 0) << "music switched off must not start at launch";
  EXPECT_TRUE(MusicSource()->GetMute());
  // The channels must be right straight after launch, while the buttons are allowed a frame to
  // show it.
  host->Step();
  EXPECT_EQ(Shown(*host, "MusicButton"), Toggle(*host, "MusicButton")->OffImage);
  EXPECT_EQ(Shown(*host, "SoundButton"), Toggle(*host, "SoundButton")->OffImage);
  AudioManager::Instance->TriggerSound(Clip(AudioClips::CLICK));
  EXPECT_EQ(Plays("Click"), 0);
}

// ----- scenes with music of their own -----------------------------------------------------

TEST_F(AudioApp, AMusicOffHereSceneSilencesTheMusicAndGivesItBackFromTheStart) {
  Launch(audiotest::PLAIN);
  // Moves the theme to about 2 s, so that the later reading under 0.05 s proves a start from the
  // beginning and not a resume.
  host->StepSeconds(2.0f);
  host->GetWorld().LoadScene(audiotest::QUIET_GAME);
  host->Step(2);
  EXPECT_FALSE(MusicSource()->IsPlaying());
  EXPECT_TRUE(MusicSource()->GetMute());
  EXPECT_TRUE(Music()->IsOn()) << "silencing for a scene is not the parent's switch";

  host->Find("Game")->GetComponent<MusicOffHere>()->MuteMusic(false);
  EXPECT_TRUE(MusicSource()->IsPlaying());
  EXPECT_FALSE(MusicSource()->GetMute());
  EXPECT_LT(MusicSource()->GetTime(), 0.05f);
  // One play from the launch and one from giving the music back.
  EXPECT_EQ(Plays("MenuTheme"), 2);

  host->GetWorld().LoadScene(audiotest::PLAIN);
  host->Step(2);
  EXPECT_EQ(Plays("MenuTheme"), 2) << "given back once, the music is not restarted again on leaving";
}

// The stored choice must outweigh both ways of giving the music back: the explicit
// MuteMusic(false) and leaving the scene.
TEST_F(AudioApp, MusicSwitchedOffInAQuietSceneStaysSilentWhenItIsLeft) {
  Launch(audiotest::PLAIN);
  host->GetWorld().LoadScene(audiotest::QUIET_GAME);
  host->Step(2);
  // Switched on the channel itself, since this scene has no toggle button to tap.
  Music()->Toggle();
  EXPECT_EQ(PreferenceStore::Main().GetInt("MusicSetting", -1), 0);
  host->Find("Game")->GetComponent<MusicOffHere>()->MuteMusic(false);
  host->GetWorld().LoadScene(audiotest::PLAIN);
  host->Step(2);
  EXPECT_FALSE(MusicSource()->IsPlaying());
  // Still only the play from launch, so the music did not even start briefly.
  EXPECT_EQ(Plays("MenuTheme"), 1);
}

// MuteMusic(false) is not called here, so leaving the scene is the only thing that can bring the
// music back.
TEST_F(AudioApp, AQuietSceneLeftWithoutGivingTheMusicBackStillGetsItBack) {
  Launch(audiotest::PLAIN);
  host->GetWorld().LoadScene(audiotest::QUIET_GAME);
  host->Step(2);
  ASSERT_FALSE(MusicSource()->IsPlaying());
  host->GetWorld().LoadScene(audiotest::PLAIN);
  host->Step(2);
  EXPECT_TRUE(MusicSource()->IsPlaying());
  EXPECT_FALSE(MusicSource()->GetMute());
}

// ----- without an audio manager -----------------------------------------------------------

TEST_F(AudioApp, WithoutAManagerTriggersQuietScenesAndTogglesDoNothing) {
  // Music() and Sound() dereference AudioManager::Instance, so this test must not use them or the
  // source shorthands built on them.
  Launch(audiotest::PARENTS, false);
  ASSERT_EQ(AudioManager::Instance, nullptr);
  ASSERT_TRUE(host->TapObject("Canvas/Play"));
  ASSERT_TRUE(host->TapObject("Canvas/MusicButton"));
  EXPECT_TRUE(host->Logged("AudioButton Music: no AudioManager"));
  // The tap must neither store a setting nor, as checked next, change the state the button shows.
  EXPECT_FALSE(PreferenceStore::Main().HasKey("MusicSetting"));
  EXPECT_TRUE(Toggle(*host, "MusicButton")->GetState());

  host->GetWorld().LoadScene(audiotest::QUIET_GAME);
  host->Step(2);
  host->Find("Game")->GetComponent<MusicOffHere>()->MuteMusic(false);
  host->GetWorld().LoadScene(audiotest::PLAIN);
  host->Step(2);
  EXPECT_TRUE(Null().GetPlayed().empty());
}

// ----- the sound checker and the toggle button --------------------------------------------

TEST(AudioWrapperImplementation, ReadsTheSoundSettingEachTime) {
  PreferenceStore prefs;
  PreferenceStore::SetMain(&prefs);
  World world;
  auto* checker = GameObject::Create("Game")->AddComponent<AudioWrapperImplementation>();
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // The absent case has to come first, since nothing removes the key once it is set. A missing key
  // or 1 means on, and 2 counts as off. The final 1 after two off cases shows that no earlier
  // answer is kept.
  for (const Case& c :
       {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}}) {
    if (c.stored) prefs.SetInt("SoundSetting", *c.stored);
    EXPECT_EQ(checker->IsSoundsOn(), c.on) << (c.stored ? std::to_string(*c.stored) : "absent");
  }
  // The store is a local, so the global pointer has to be cleared before it goes out of scope.
  PreferenceStore::SetMain(nullptr);
}

TEST_F(AudioApp, AToggleButtonShowsItsStateAndCanTakeItsSpritesSize) {
  Launch(audiotest::PARENTS);
  ToggleButton* toggle = Toggle(*host, "SoundButton");
  auto* image = host->Find("Canvas/SoundButton")->GetComponent<Image>();
  toggle->ToggleState();
  EXPECT_FALSE(toggle->GetState());
  EXPECT_EQ(image->overrideSprite, toggle->OffImage);
  // A size unlike the sprite's, so the 160 by 160 read below can only come from the resize.
  image->GetRectTransform()->SetSizeDelta({40.0f, 40.0f});
  toggle->SetButtonStateAndResize(true);
  EXPECT_EQ(image->overrideSprite, toggle->TurnImage);
  EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(160.0f, 160.0f));
}
