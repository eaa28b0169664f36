#pragma once

// Sound effects and music at the volumes that the player has chosen. See engine/media/sound_cues.h for the cues.
namespace qv {

// In place of a volume: the one that the preferences give.
inline constexpr int kPreferredVolume = 1;

// A volume preference of 1 to 10 in hundredths of a decibel.
constexpr int VolumeOfLevel(int level) { return level >= 10 ? 0 : level * 400 - 4000; }

// The channel that plays it, or -1. Silent while the matching preference is 0.
int PlaySoundCue(int group, int subGroup, int variant, int volume = kPreferredVolume, int repeats = 0);
void PlayControlClickCue();

// Fades the music out and forgets the queued song.
void FadeMusic(int milliseconds);
// Plays the song once no other is playing.
void QueueMusicCue(int group, int subGroup, int variant);
// Once a tick: steps a fade, fades the music when the player has left the window, and starts the next song.
void UpdateMusicFocusFade();

}  // namespace qv
