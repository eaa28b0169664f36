/*
 * Plays cues at the preferred volumes and keeps the music going. Each update first checks the
 * focus, which may start a fade, then moves a running fade on, and only when no music plays picks
 * the next song. The queue, the fade and the focus timer live together in gMusic.
 */
#include "ui/sound/sound.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/gui/windows.h"
#include "engine/media/sound_channels.h"
#include "engine/media/sound_cues.h"
#include "engine/media/video.h"
#include "game/data/game_record.h"
#include "game/state/preferences.h"
#include "game/window_keys.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace qv {
namespace {

constexpr CueId kClickCue{20, 5, 0};
constexpr CueId kMainMenuMusic{kMusicGroup, 4, 8};
constexpr CueId kVictoryScreenMusic{kMusicGroup, 18, 5};
constexpr int kSideMusic = 4;  // the sub-group; the variant is the side

// In hundredths of a decibel, so -50 dB. The quietest preference, level 1, gives -3600 and so lies
// above it.
constexpr int kFadedOutVolume = -5000;
constexpr int kFadeStepMs = 50;  // nominal: a fade steps once a tick
constexpr std::uint32_t kShortestFadeStepMs = 20;
constexpr std::uint32_t kUnfocusedGraceMs = 15'000;
constexpr int kUnfocusedFadeMs = 2000;

struct Music {
  std::optional<CueId> queued;
  int fadeStep = 0;  // 0 while no fade runs
  std::uint32_t lastFadeStep = 0;
  std::optional<std::uint32_t> unfocusedSince;
};

Music gMusic;

bool IsMusicPlaying() { return ChannelStatus(gMusicChannels, kMusicSlot) == ChannelState::Playing; }

void FadeIfUnfocused() {
  // Regained focus or silence restarts the grace period, but a fade that is already running goes
  // on.
  if (platform::WindowHasFocus() || !IsMusicPlaying()) {
    gMusic.unfocusedSince.reset();
  } else if (!gMusic.unfocusedSince) {
    gMusic.unfocusedSince = platform::NowMs();
  } else if (gMusic.fadeStep == 0 && platform::NowMs() - *gMusic.unfocusedSince >= kUnfocusedGraceMs) {
    FadeMusic(kUnfocusedFadeMs);
  }
}

void StepFade() {
  // The volume drops by a fixed amount per step, not per millisecond, so slower ticks make the
  // fade last longer.
  if (gMusic.fadeStep == 0 || platform::NowMs() - gMusic.lastFadeStep < kShortestFadeStepMs) return;
  gMusic.lastFadeStep = platform::NowMs();
  const int volume = ChannelVolume(gMusicChannels, kMusicSlot) - gMusic.fadeStep;
  if (volume > kFadedOutVolume) {
    SetChannelVolume(gMusicChannels, kMusicSlot, volume);
  } else {
    gMusic.fadeStep = 0;
    CloseAllChannels(gMusicChannels);
  }
}

// Picks by the open window and the queue. The main menu's music gives way to a queued song, and
// the side's own music comes last. While the victory points are open, a queued song is held back
// and stays queued.
std::optional<CueId> TakeNextSong() {
  if (IsWindowOpen(kWindowMainMenu) && !gMusic.queued) return kMainMenuMusic;
  if (IsWindowOpen(kWindowVictoryPoints)) return gMusic.queued ? std::nullopt : std::optional(kVictoryScreenMusic);
  if (gMusic.queued) return std::exchange(gMusic.queued, std::nullopt);
  if (IsWindowOpen(kWindowMap) && gGame.gameState == GameState::Play && !IsVideoPlaying()) {
    return CueId{kMusicGroup, kSideMusic, gGame.side};
  }
  return std::nullopt;
}

}  // namespace

int PlaySoundCue(int group, int subGroup, int variant, int volume, int repeats) {
  const int level = group == kMusicGroup ? gPreferences.musicVolume : gPreferences.soundEffectsVolume;
  if (level <= 0) return kChannelRefused;
  // Real volumes are 0 or lower, so any positive value stands for the preferred one. Level 10
  // gives 0, which counts as a real volume.
  return SoundCues().Play({group, subGroup, variant}, volume > 0 ? VolumeOfLevel(level) : volume, repeats);
}

void PlayControlClickCue() {
  if (gPreferences.mouseClickVolume <= 0) return;
  // PlaySoundCue applies its own preference as well, so both must be above 0 for the click to
  // sound.
  PlaySoundCue(kClickCue.group, kClickCue.subGroup, kClickCue.variant, VolumeOfLevel(gPreferences.mouseClickVolume));
}

void FadeMusic(int milliseconds) {
  // Less than one nominal step would make the division below divide by zero. Such a call leaves
  // the queue as it is.
  if (milliseconds < kFadeStepMs) return;
  gMusic.queued.reset();
  const int steps = milliseconds / kFadeStepMs;
  // From volume 0 over 2000 ms there are 40 steps of 5000 / 40 = 125. The step is at least 1,
  // because 0 means that no fade runs.
  gMusic.fadeStep = std::max((ChannelVolume(gMusicChannels, kMusicSlot) - kFadedOutVolume) / steps, 1);
}

void QueueMusicCue(int group, int subGroup, int variant) { gMusic.queued = CueId{group, subGroup, variant}; }

void UpdateMusicFocusFade() {
  FadeIfUnfocused();
  StepFade();
  if (gPreferences.musicVolume <= 0 || IsMusicPlaying()) return;
  // Asked only once nothing plays, because taking a queued song empties the queue.
  if (const std::optional<CueId> song = TakeNextSong()) {
    CloseAllChannels(gMusicChannels);
    PlaySoundCue(song->group, song->subGroup, song->variant);
  }
}

}  // namespace qv
