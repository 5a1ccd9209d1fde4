/*
 * Feeds sound files built in memory to the header reader and checks the format, rate, channels and
 * frame count it finds without decoding. WAV cases vary the chunks around the audio; Ogg cases
 * vary the granule positions and pages. Each rejected input must return false and also leave an
 * error text. Where a file is cut, the byte count is chosen to end it at a particular point of its
 * header.
 */
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "engine/audio/detail/SoundHeader.h"

using engine::detail::ReadSoundInfo;
using engine::detail::SoundInfo;
using namespace audiotest;

namespace {

struct WavCase {
  const char* name;
  WavShape shape;
  // Expected length in sample frames: one frame covers all channels, so stereo does not double it.
  int64_t frames;
};

// Sets the four basic values and leaves the rest at their defaults: plain PCM with no extra
// chunks. Cases change single fields afterwards.
WavShape Shape(double seconds, int frequency, int channels, int bits) {
  WavShape s;
  s.seconds = seconds;
  s.frequency = frequency;
  s.channels = channels;
  s.bits = bits;
  return s;
}

TEST(SoundHeader, WavLengthComesFromFmtAndDataChunks) {
  std::vector<WavCase> cases;
  cases.push_back({"mono 16-bit", Shape(0.5, 8000, 1, 16), 4000});
  cases.push_back({"stereo 16-bit 44.1k", Shape(1.25, 44100, 2, 16), 55125});
  cases.push_back({"mono 8-bit", Shape(2.0, 11025, 1, 8), 22050});
  WavShape flt = Shape(0.1, 48000, 2, 32);
  flt.format = 3;
  cases.push_back({"stereo float", flt, 4800});
  WavShape ext = Shape(0.25, 22050, 2, 16);
  ext.extensible = true;
  // 0.25 * 22050 = 5512.5, which the WAV builder rounds away from zero to 5513.
  cases.push_back({"extensible PCM", ext, 5513});
  WavShape odd = Shape(0.5, 8000, 1, 16);
  // The chunk's 3 bytes are followed by a pad byte. A reader that skips only 3 would look for the
  // data tag one byte too early.
  odd.oddChunkBeforeData = true;
  cases.push_back({"padded odd chunk before data", odd, 4000});
  WavShape open = Shape(0.5, 8000, 2, 16);
  // The size field says 0xFFFFFFFF, so the length must come from the bytes really there: 16000 / 4
  // bytes per frame = 4000.
  open.dataSizeTooBig = true;
  cases.push_back({"data size left open by a streaming writer", open, 4000});
  WavShape adpcm = Shape(0, 22050, 1, 4);
  adpcm.format = 0x11;
  // The data is 512 filler bytes that say nothing about length, so the fact chunk's count is the
  // only source for it.
  adpcm.factFrames = 33075;
  cases.push_back({"IMA ADPCM with fact chunk", adpcm, 33075});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = MakeWav(c.shape);
    SoundInfo info;
    std::string error;
    ASSERT_TRUE(ReadSoundInfo(bytes, info, error)) << error;
    EXPECT_STREQ(info.format, "WAV");
    EXPECT_EQ(info.frequency, c.shape.frequency);
    EXPECT_EQ(info.channels, c.shape.channels);
    EXPECT_EQ(info.frames, c.frames);
  }
}

TEST(SoundHeader, OggVorbisLengthIsTheLastGranulePosition) {
  // -1 marks a page on which no packet ends: it must not count.
  const auto bytes = MakeOgg(VorbisIdPacket(2, 22050), {0, 11025, -1, 33075});
  SoundInfo info;
  std::string error;
  ASSERT_TRUE(ReadSoundInfo(bytes, info, error)) << error;
  EXPECT_STREQ(info.format, "OGG");
  EXPECT_EQ(info.frequency, 22050);
  EXPECT_EQ(info.channels, 2);
  // The last page gives the length, 33075 frames or 1.5 s; the pages are neither summed nor
  // counted.
  EXPECT_EQ(info.frames, 33075);
}

TEST(SoundHeader, OggOpusCountsAt48kMinusPreSkip) {
  const auto bytes = MakeOgg(OpusHeadPacket(1, 312), {48000 + 312});
  SoundInfo info;
  std::string error;
  ASSERT_TRUE(ReadSoundInfo(bytes, info, error)) << error;
  EXPECT_EQ(info.frequency, 48000);
  EXPECT_EQ(info.channels, 1);
  // 48312 - 312 skipped frames = 48000. The 44100 stored in the Opus header must not show up as
  // the rate.
  EXPECT_EQ(info.frames, 48000);
}

TEST(SoundHeader, OggIgnoresOtherStreamsAndACutOffLastPage) {
  auto bytes = MakeOgg(VorbisIdPacket(1, 8000), {8000});
  const std::vector<uint8_t> payload(50, 1);
  // Its granule position is far above the real one, so counting this stream would give 999999
  // frames.
  const auto foreign = OggPage(0, 999999, 0x9999, 1, payload);  // another logical stream
  bytes.insert(bytes.end(), foreign.begin(), foreign.end());
  auto cut = OggPage(4, 16000, 0x1234, 2, payload);
  // The page header with position 16000 is intact and only the payload is short, so the reader has
  // to check that the whole page is there.
  cut.resize(cut.size() - 10);  // its audio never arrives
  bytes.insert(bytes.end(), cut.begin(), cut.end());
  SoundInfo info;
  std::string error;
  ASSERT_TRUE(ReadSoundInfo(bytes, info, error)) << error;
  EXPECT_EQ(info.frames, 8000);
}

TEST(SoundHeader, RejectsWhatIsNotAPlayableSound) {
  auto truncatedFmt = MakeWav(0.1);
  // 24 bytes end 4 bytes into the 16-byte fmt body.
  truncatedFmt.resize(24);
  auto noData = MakeWav(0.1);
  // 36 bytes end right after the fmt chunk, before the data tag.
  noData.resize(36);
  WavShape zeroChannels;
  // This also makes the stored block align 0, which would be the divisor for a length taken from
  // the data size.
  zeroChannels.channels = 0;
  WavShape adpcmNoFact;
  adpcmNoFact.format = 0x11;
  adpcmNoFact.bits = 4;
  // A well-formed first page whose packet starts with neither the Vorbis nor the Opus tag.
  auto notVorbis = OggPage(2, 0, 1, 0, std::vector<uint8_t>{'f', 'i', 's', 'h', 'e', 'a', 'd', 0, 0, 0,
                                                            0,   0,   0,   0,   0,   0,   0,   0, 0, 0});
  const std::string text = "this is not a sound file at all";

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", std::vector<uint8_t>(text.begin(), text.end())},
      {"RIFF but not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
      {"fmt chunk cut short", truncatedFmt},
      {"no data chunk", noData},
      {"zero channels", MakeWav(zeroChannels)},
      {"compressed without fact", MakeWav(adpcmNoFact)},
      {"Ogg of another codec", notVorbis},
      {"Ogg headers without audio", MakeOgg(VorbisIdPacket(2, 44100), {})},
      {"Ogg with zero channels", MakeOgg(VorbisIdPacket(0, 44100), {1000})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoundInfo info;
    std::string error;
    EXPECT_FALSE(ReadSoundInfo(c.bytes, info, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
