/*
 * Plays short generated sounds and video clips from a temporary game folder and checks slots,
 * states and frames as the platform clock moves on. Sounds go through the shared gEffectChannels,
 * whose slot numbers the play calls return, and StateAfterOneBeep lets one sound's length pass
 * before it reads a slot. Video is tested both frame by frame on a texture and through PlayVideo
 * with scripted input.
 */
#include <gtest/gtest.h>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/media/sound_channels.h"
#include "engine/media/video.h"
#include "platform/clock.h"
#include "platform/texture.h"
#include "platform/video.h"
#include "support/headless_window.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class Playback : public testing::Test {
 protected:
  Playback() { folder_.Write("dat/sound/beep.wav", WavFile(100)); }

  std::string WriteClip(int frames) {
    const std::string path = folder_.Write("dat/video/intro.wmv", "");
    WriteVideoClip(path, frames);
    return path;
  }

  // The file is written as beep.wav and asked for as Beep.wav, so the lookup has to ignore case.
  static int Beep(const SoundOptions& options) { return PlaySoundFile(gEffectChannels, u"Beep.wav", options); }

  // Waits slightly longer than one beep and handles the window events before it reads the state.
  static ChannelState StateAfterOneBeep(int slot) {
    platform::SleepMs(110);
    DrainWindowEvents();
    return ChannelStatus(gEffectChannels, slot);
  }

  HeadlessWindow window_{128, 96};
  TempGameFolder folder_;
};

TEST_F(Playback, PlainSoundHoldsItsSlotUntilItEnds) {
  const int slot = Beep({.volume = -1000, .level = 0.5F});
  // The level of 0.5 takes another 1500 off the volume of -1000.
  EXPECT_EQ(ChannelVolume(gEffectChannels, slot), -2500);
  EXPECT_EQ(PlaySoundInSlot(gEffectChannels, slot, u"beep.wav", {}), kChannelRefused);
  EXPECT_EQ(StateAfterOneBeep(slot), ChannelState::None);
}

TEST_F(Playback, LoopingSoundRepeatsThenStaysOpenForARestart) {
  const int slot = Beep({.loop = true, .loops = 3});
  // The loops count the repeats after the first playing, so the sound runs four times and is still
  // playing after the third wait.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StateAfterOneBeep(slot), ChannelState::Playing);
  EXPECT_EQ(StateAfterOneBeep(slot), ChannelState::Finished);
  // A finished slot accepts a new sound, whereas one that is still playing refuses it.
  EXPECT_EQ(PlaySoundInSlot(gEffectChannels, slot, u"beep.wav", {}), slot);
  EXPECT_EQ(ChannelStatus(gEffectChannels, slot), ChannelState::Playing);
}

TEST_F(Playback, SlotsGoByTagAndCapacity) {
  gEffectChannels.capacity = 3;
  EXPECT_EQ(PlaySoundFile(gEffectChannels, u"missing.wav", {}), kChannelRefused);
  // The missing file took no slot, so this is still slot 0.
  EXPECT_EQ(Beep({.tag = -5}), 0);
  EXPECT_EQ(Beep({.tag = 7}), 1);
  EXPECT_EQ(Beep({.tag = 7}), 2);
  EXPECT_EQ(Beep({.tag = 8}), kChannelRefused);
  // All three slots are taken, but a negative tag gets back the slot that already carries it; the
  // positive tag 7 was given a second slot instead.
  EXPECT_EQ(Beep({.tag = -5}), 0);
  // The range 6 to 9 finds tag 7 in slot 1; without an upper end only tag 6 itself would match.
  EXPECT_EQ(ChannelStatus(gEffectChannels, kAnyChannel, 6, 9), ChannelState::Playing);
  EXPECT_EQ(gEffectChannels.foundChannel, 1);
  EXPECT_EQ(ChannelStatus(gEffectChannels, kAnyChannel, 6), ChannelState::None);
}

TEST_F(Playback, VideoShowsItsFramesByTheClock) {
  const auto video = platform::Video::Open(WriteClip(10));
  ASSERT_TRUE(video);
  EXPECT_EQ(video->NativeSize(), (Size{64, 48}));
  platform::Texture picture(101, 50);
  ASSERT_TRUE(video->Advance(picture));
  // The last pixel shows that the 64 by 48 frame is stretched over the whole texture.
  EXPECT_LT(RedOf(picture.Pixel(100, 49)), 20);
  EXPECT_FALSE(video->Advance(picture));
  // The ten frames end between 370 and 400 ms, so the last, bright red one is showing now.
  platform::SleepMs(370);
  ASSERT_TRUE(video->Advance(picture));
  EXPECT_GT(RedOf(picture.Pixel(100, 49)), 235);
  EXPECT_FALSE(video->HasEnded());
  platform::SleepMs(30);
  EXPECT_TRUE(video->HasEnded());
}

TEST_F(Playback, KeySkipsAVideoAndAClickDoesNot) {
  WriteClip(50);
  EXPECT_FALSE(PlayVideo(u"missing.wmv"));
  gVideoInputFlags = kKeySkipsVideo;
  ASSERT_TRUE(PlayVideo(u"Intro.wmv"));
  const uint32_t start = platform::NowMs();
  platform::ScriptClick({5, 5});
  platform::ScriptText(u"x");
  while (IsVideoPlaying()) DrainWindowEvents();
  // The script must have run to its end, which shows that the key after the click was played too.
  EXPECT_TRUE(platform::IsScriptFinished());
  // Fifty frames would last well over a second, so a shorter time means that the video was
  // skipped.
  EXPECT_LT(platform::NowMs() - start, 1000U);
  EXPECT_EQ(gInput.pendingKey, 0);
}

}  // namespace
}  // namespace qv
