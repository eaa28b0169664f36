/*
 * Sound effects, music and their volume settings are exercised against a small settings file and
 * generated wave files in a temporary game folder. The fixture loads them into the global cue
 * table and sets known volumes; the tests then play cues by group and read the channels back. Time
 * counts, so they sleep between calls.
 */
#include "ui/sound/sound.h"

#include <gtest/gtest.h>

#include "engine/gui/panels.h"
#include "engine/media/debug_overlay.h"
#include "engine/media/sound_channels.h"
#include "engine/media/sound_cues.h"
#include "engine/scoped_value.h"
#include "game/window_keys.h"
#include "platform/clock.h"
#include "support/gui_driver.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"
#include "ui/screens/shell/preference_rows.h"

namespace qv {
namespace {

class SoundTest : public testing::Test {
 protected:
  SoundTest() {
    folder_.Write("dat/sound/shot.wav", WavFile(1000));
    folder_.Write("dat/sound/song.wav", WavFile(5000));
    folder_.Write("dat/qfgamedata.txt", R"(
        Label(music, 100)
        Music($music, 4, 8, "song.wav", 100, 1, 2)
        Music($music, 4, 8, "outranked.wav", 100, 0, 0)
        SoundFx(1, 1, 0, shot.wav, 100, shot.wav, 100)
        SoundFx(2, 1, 0, shot.wav, 100)
        SoundFx(3, 1, 0, shot.wav)
        Video(1, 0, intro.wmv))");
    LoadSoundSettings();
    gPreferences.musicVolume = 10;
    gPreferences.soundEffectsVolume = 5;
  }
  // The cue table is global and would otherwise reach the next test; the preferences are put back
  // by preferences_.
  ~SoundTest() override { SoundCues() = {}; }

  static bool MusicPlays() { return ChannelStatus(gMusicChannels, kMusicSlot) == ChannelState::Playing; }

  static int PlayAfter(int milliseconds, int group) {
    platform::SleepMs(milliseconds);
    return PlaySoundCue(group, 0, 0);
  }

  TempGameFolder folder_;
  HeadlessGui gui_;
  ScopedValue<Preferences> preferences_{gPreferences};
};

TEST_F(SoundTest, AnEffectFileTakesAtMostThreeChannelsAndReusesThem) {
  const int first = PlayAfter(0, 1);
  // Volume 5 is five steps below 10 and gives -2000, or 400 a step; the volume row's test agrees,
  // with -3600 at 1.
  EXPECT_EQ(ChannelVolume(gEffectChannels, first), -2000);
  // The calls fall at 0, 99, 100, 200, 300 and 1050 ms. At 99 the file started too recently, at
  // 300 its three channels are all busy, and at 1050 the first is free again.
  EXPECT_EQ(PlayAfter(99, 1), -1);
  EXPECT_GT(PlayAfter(1, 1), first);
  EXPECT_GT(PlayAfter(100, 1), first);
  EXPECT_EQ(PlayAfter(100, 1), -1);
  EXPECT_EQ(PlayAfter(750, 1), first);
}

TEST_F(SoundTest, ACueWithOneFileDoesNotPlayOverItself) {
  EXPECT_GE(PlayAfter(0, 2), 0);
  EXPECT_EQ(PlayAfter(500, 2), -1);
  EXPECT_GE(PlayAfter(600, 2), 0);
  EXPECT_EQ(PlayAfter(2000, 3), -1);  // Its statement lacks a level.
  gPreferences.soundEffectsVolume = 0;
  EXPECT_EQ(PlayAfter(0, 2), -1);
}

TEST_F(SoundTest, BestRankedSongGivesWayAtItsRepeatLimit) {
  for (const bool plays : {true, true, false}) {
    // Without this the song of the previous pass would still hold the music channel.
    CloseAllChannels(gMusicChannels);
    EXPECT_EQ(PlaySoundCue(kMusicGroup, 4, 8) >= 0, plays);
  }
}

TEST_F(SoundTest, MainMenuStartsItsMusicWhichFadesInFortySteps) {
  const ScopedValue debugMusic(gDebugMusic, true);
  OpenPanel(kWindowMainMenu);
  UpdateMusicFocusFade();
  ClosePanel(kWindowMainMenu);
  EXPECT_TRUE(DebugOverlay().HasLines());
  DebugOverlay().Clear();

  FadeMusic(2000);
  int steps = 0;
  for (; MusicPlays(); ++steps) {
    platform::SleepMs(66);
    UpdateMusicFocusFade();
  }
  EXPECT_EQ(steps, 40);
}

TEST_F(SoundTest, VolumeRowActsOnThePlayingMusic) {
  const PreferenceRow volume{PreferenceId::MusicVolume, PreferenceKind::Level};
  PlaySoundCue(kMusicGroup, 4, 8);
  SetPreferenceRowValue(volume, 1);
  EXPECT_EQ(ChannelVolume(gMusicChannels, kMusicSlot), -3600);
  // A value below the range ends at 0, and at 0 the music stops instead of playing on unheard.
  SetPreferenceRowValue(volume, -4);
  EXPECT_EQ(gPreferences.musicVolume, 0);
  EXPECT_FALSE(MusicPlays());
}

}  // namespace
}  // namespace qv
