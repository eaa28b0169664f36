#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game never names a sound file. It asks for a cue, and "qfgamedata.txt" says which files may answer.
namespace qv {

struct SoundOptions;

inline constexpr int kMusicGroup = 100;  // every other group is a sound effect
inline constexpr int kMusicSlot = 1;     // of gMusicChannels

// "-debugmusic": the songs played are listed over the screen.
inline bool gDebugMusic = false;

// Asked for, a sub-group or variant of 0 means any.
struct CueId {
  int group = 0;
  int subGroup = 0;
  int variant = 0;

  constexpr int Code() const { return group * 1'000'000 + subGroup * 100 + variant; }
};

struct SoundCue {
  CueId id;
  std::u16string file;
  int level = 100;      // percent
  int rank = 0;         // only the highest-ranked matches are chosen from
  int repeatLimit = 0;  // plays in a row; 0 for no limit
};

class SoundCuePlayer {
 public:
  void Add(SoundCue cue) { cues_.push_back(std::move(cue)); }
  const std::vector<SoundCue>& cues() const { return cues_; }

  // Plays one of the matching files, an effect `repeats` more times. The volume is in hundredths of a decibel. Returns
  // the channel, or -1.
  int Play(CueId id, int volume, int repeats);

 private:
  struct Choice {
    const SoundCue* cue = nullptr;
    bool onlyMatch = false;
  };
  struct EffectFile {
    std::optional<std::uint32_t> lastStart;
    std::vector<int> slots;
  };

  Choice Choose(CueId id) const;
  int PlayEffect(const std::u16string& file, const SoundOptions& options);

  std::vector<SoundCue> cues_;
  std::map<std::u16string, EffectFile> effectFiles_;
  int lastCode_ = 0;
  int playsInARow_ = 0;
};

SoundCuePlayer& SoundCues();

// Fills the cue table from "qfgamedata.txt". Faulty statements are reported on standard error and skipped.
void LoadSoundSettings();

}  // namespace qv
