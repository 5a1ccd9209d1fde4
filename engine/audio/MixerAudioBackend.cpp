/*
 * Plays voices on SDL_mixer channels, with one table from channel to voice and another from voice
 * id back to channel. When a sound ends, the mixer's callback only sets an atomic bit; the main
 * thread later collects those bits in Settle and frees the channels in both tables. Play, Stop and
 * Update settle first or along the way, while the const queries read the bits directly.
 * SDL_mixer's state is global to the process, so one such backend may be open at a time.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int DEVICE_BUFFER_FRAMES = 1024;  // ~23 ms at 44.1 kHz: low latency without underruns
constexpr int WORD_BITS = 64;
// One bit per channel in 64-bit words: channel 70 would be bit 6 of word 1. The asserts below keep
// the division exact and the callback free of locks.
constexpr int FINISHED_WORDS = MixerAudioBackend::MAX_CHANNELS / WORD_BITS;
static_assert(MixerAudioBackend::MAX_CHANNELS % WORD_BITS == 0);
static_assert(std::atomic<uint64_t>::is_always_lock_free);

// Mix_ChannelFinished runs its callback on the audio thread (or inside Mix_HaltChannel): it only
// sets a bit here, and the main thread settles the channel in Settle().
std::atomic<uint64_t> g_finished[FINISHED_WORDS];
// Set only once Open has fully succeeded and cleared by the destructor, so a failed Open can be
// tried again.
bool g_open = false;

void SDLCALL OnChannelFinished(int channel) {
  if (channel < 0 || channel >= MixerAudioBackend::MAX_CHANNELS) return;
  // fetch_or keeps bits that other channels set in the same word.
  g_finished[channel / WORD_BITS].fetch_or(uint64_t{1} << (channel % WORD_BITS), std::memory_order_release);
}

bool FinishedBit(int channel) {
  return (g_finished[channel / WORD_BITS].load(std::memory_order_acquire) >> (channel % WORD_BITS)) & 1;
}

int ToMixVolume(float volume) {
  // Maps 0..1 onto the mixer's integer range, where the maximum is 128: 0.5 becomes 64.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (g_open) {
    error = "a mixer backend is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; an OGG it cannot read fails at load
  // No format changes allowed: every decoded chunk stays in one known format across reopens.
  if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, DEVICE_BUFFER_FRAMES, nullptr, 0) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Bits left over from an earlier backend would otherwise free channels of this one.
  for (auto& word : g_finished) word.store(0);
  Mix_ChannelFinished(&OnChannelFinished);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // Sized by what the mixer really granted, so every table index is a valid mixer channel.
  backend->_channels.resize(std::max(0, Mix_AllocateChannels(INITIAL_CHANNELS)));
  Mix_MasterVolume(MIX_MAX_VOLUME);
  g_open = true;
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Removed before the halt, so halting every channel does not call back into this code during
  // teardown.
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  _channelOf.clear();
  _channels.clear();  // drops the clips the channels held while the device is still open
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool MixerAudioBackend::Decode(AudioClip& clip, std::span<const uint8_t> bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  // The 1 makes the mixer close rw itself, on failure too.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) {
    error = Mix_GetError();
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes, so 176400 bytes are 44100 frames, or one
  // second at 44100 Hz. The floor of 1 avoids dividing by zero when the query reports nothing.
  const int bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels);
  const double frames = static_cast<double>(chunk->alen) / bytesPerFrame;
  const float length = frequency > 0 ? static_cast<float>(frames / frequency) : 0.0f;
  // The clip stores an untyped pointer, so the deleter carries the knowledge of how to free the
  // chunk.
  clip.SetDecoded(std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); }),
                  length, frequency, channels);
  return true;
}

VoiceId MixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  // Frees channels whose sounds have ended, so they can be reused before more are allocated.
  Settle();
  if (!clip->GetDecoded() && !clip->GetEncoded().empty()) {
    // Loaded before the device opened: decode on first use.
    std::string error;
    if (!Decode(*clip, clip->GetEncoded(), error)) {
      Log::Warning(fmt::format("AudioClip \"{}\": cannot decode ({})", clip->GetName(), error));
    }
    // Dropped after a failure too, so a bad clip warns once and later plays just return 0.
    clip->DropEncoded();
  }
  auto* chunk = static_cast<Mix_Chunk*>(clip->GetDecoded().get());
  if (!chunk || chunk->alen == 0) return 0;

  const int ch = FindFreeChannel();
  if (ch < 0) return 0;
  // Set before the start, so the first samples do not sound at the volume the channel's last voice
  // left behind.
  Mix_Volume(ch, ToMixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Log::Warning(fmt::format("AudioSystem: cannot play \"{}\" ({})", clip->GetName(), Mix_GetError()));
    return 0;
  }
  // A voice started during the global pause is held at once but not marked as paused itself, so
  // SetPausedAll(false) resumes it.
  if (_pausedAll) Mix_Pause(ch);
  const VoiceId id = NextVoiceId();
  // Holding the clip keeps its chunk alive while the audio thread reads it, even if the source
  // lets go.
  _channels[ch] = Channel{id, clip, loop, false, {}};
  _channelOf[id] = ch;
  return id;
}

int MixerAudioBackend::FindFreeChannel() {
  for (size_t i = 0; i < _channels.size(); ++i) {
    if (_channels[i].voice == 0) return static_cast<int>(i);
  }
  const int have = GetChannelCount();
  // Doubles the channel count up to MAX_CHANNELS; at the limit want equals have and the search
  // fails.
  const int want = std::min(std::max(have * 2, INITIAL_CHANNELS), MAX_CHANNELS);
  const int got = want > have ? Mix_AllocateChannels(want) : have;
  if (got <= have) {
    if (!_warnedFull) {
      _warnedFull = true;
      Log::Warning(fmt::format("AudioSystem: all {} mixer channels are busy; sounds are dropped", have));
    }
    return -1;
  }
  _channels.resize(got);
  // The old count is the index of the first newly added channel.
  return have;
}

void MixerAudioBackend::Settle() {
  for (int w = 0; w < FINISHED_WORDS; ++w) {
    // Takes and clears the whole word in one step, so a bit set by the callback meanwhile is kept
    // for the next call.
    uint64_t bits = g_finished[w].exchange(0, std::memory_order_acq_rel);
    while (bits) {
      const int ch = w * WORD_BITS + std::countr_zero(bits);
      // Clears the lowest set bit: 1010 handles channel 1 of the word, becomes 1000, then handles
      // channel 3.
      bits &= bits - 1;
      // The channel may already have been freed, so there is no voice left to remove.
      if (ch >= GetChannelCount() || _channels[ch].voice == 0) continue;
      _channelOf.erase(_channels[ch].voice);
      _channels[ch] = Channel{};
    }
  }
}

const MixerAudioBackend::Channel* MixerAudioBackend::Find(VoiceId voice) const {
  auto it = _channelOf.find(voice);
  return it == _channelOf.end() ? nullptr : &_channels[it->second];
}

void MixerAudioBackend::Stop(VoiceId voice) {
  auto it = _channelOf.find(voice);
  if (it == _channelOf.end()) return;
  const int ch = it->second;
  Mix_HaltChannel(ch);  // reports the end through the callback before it returns
  Settle();
  if (_channels[ch].voice == voice) {  // it had ended unseen and nothing was reported: free it anyway
    _channelOf.erase(voice);
    _channels[ch] = Channel{};
  }
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
  auto it = _channelOf.find(voice);
  if (it == _channelOf.end()) return;
  _channels[it->second].paused = paused;
  if (paused) {
    // Under the global pause, unpausing a voice only clears its flag; the channel resumes when the
    // global pause ends.
    Mix_Pause(it->second);
  } else if (!_pausedAll) {
    Mix_Resume(it->second);
  }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = _channelOf.find(voice); it != _channelOf.end()) Mix_Volume(it->second, ToMixVolume(volume));
}

bool MixerAudioBackend::IsActive(VoiceId voice) const {
  auto it = _channelOf.find(voice);
  // A set bit means the sound ended on the audio thread and is waiting to be settled.
  return it != _channelOf.end() && !FinishedBit(it->second);
}

float MixerAudioBackend::GetTime(VoiceId voice) const {
  const Channel* c = Find(voice);
  return c ? static_cast<float>(c->head.seconds) : 0.0f;
}

int MixerAudioBackend::GetActiveVoiceCount() const {
  int n = 0;
  // Ended voices stay in the map until they are settled, so they are skipped here.
  for (const auto& [voice, ch] : _channelOf) n += FinishedBit(ch) ? 0 : 1;
  return n;
}

void MixerAudioBackend::SetMasterVolume(float volume) { Mix_MasterVolume(ToMixVolume(volume)); }

void MixerAudioBackend::SetPausedAll(bool paused) {
  _pausedAll = paused;
  for (size_t i = 0; i < _channels.size(); ++i) {
    const Channel& c = _channels[i];
    // A voice paused on its own stays held when the global pause is lifted.
    if (c.voice == 0 || c.paused) continue;
    if (paused) {
      Mix_Pause(static_cast<int>(i));
    } else {
      Mix_Resume(static_cast<int>(i));
    }
  }
}

void MixerAudioBackend::Update(float dtSeconds) {
  Settle();
  // Play heads stand still during the global pause, as the channels do.
  if (_pausedAll) return;
  for (Channel& c : _channels) {
    // The device decides when a sound ends; the play head only answers GetTime.
    if (c.voice != 0 && !c.paused) c.head.Advance(dtSeconds, c.clip->GetLength(), c.loop);
  }
}

}  // namespace engine
