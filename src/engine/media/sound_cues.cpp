/*
 * Turns a request for a cue into an open sound channel. Play has Choose pick among the cues that
 * answer the request, then sends music to one fixed slot and effects through PlayEffect, which
 * limits how often and on how many channels a file sounds. The code last played and its count in a
 * row pass from one successful Play to the next Choose, where they rule out cues that have reached
 * their repeat limit.
 */
#include "engine/media/sound_cues.h"

#include <algorithm>

#include "engine/media/debug_overlay.h"
#include "engine/media/sound_channels.h"
#include "engine/random.h"
#include "engine/text/format.h"
#include "platform/clock.h"

namespace qv {
namespace {

constexpr int kEffectChannels = 1000;
constexpr std::size_t kChannelsPerFile = 3;
constexpr std::uint32_t kRestartGapMs = 100;

// Only zeros in the request are wildcards: {5, 0, 0} is answered by cue {5, 2, 1}, but {5, 2, 0}
// is not answered by cue {5, 0, 0}.
bool Answers(CueId cue, CueId asked) {
  return cue.group == asked.group && (asked.subGroup == 0 || cue.subGroup == asked.subGroup) &&
         (asked.variant == 0 || cue.variant == asked.variant);
}

void ListSong(const std::u16string& file) {
  constexpr int kCurrentSongLine = 1;
  constexpr int kSongListLines = 2;
  constexpr int kSongsListed = 10;
  DebugOverlay().AddLine(kCurrentSongLine, Format(u"Cur Song: %s", file), 1);
  DebugOverlay().AddLine(kSongListLines, Format(u"Song List: %s", file), kSongsListed);
}

int PlaySong(const std::u16string& file, const SoundOptions& options) {
  const int slot = PlaySoundInSlot(gMusicChannels, kMusicSlot, file, options);
  if (gDebugMusic) ListSong(file);
  return slot;
}

}  // namespace

SoundCuePlayer::Choice SoundCuePlayer::Choose(CueId id) const {
  int matches = 0;
  std::vector<const SoundCue*> best;
  for (const SoundCue& cue : cues_) {
    if (!Answers(cue.id, id)) continue;
    // Counted before the repeat limit is applied, so onlyMatch describes the cue table and not the
    // candidates left.
    ++matches;
    // The count belongs to the code asked for, whichever cue played. With a limit of 2, a third
    // request in a row passes the cue over.
    const bool wornOut = id.Code() == lastCode_ && cue.repeatLimit > 0 && playsInARow_ >= cue.repeatLimit;
    if (wornOut) continue;
    if (!best.empty() && cue.rank > best.front()->rank) best.clear();
    if (best.empty() || cue.rank == best.front()->rank) best.push_back(&cue);
  }
  if (best.empty()) return {};
  return {best[RandomBelow(static_cast<int>(best.size()))], matches == 1};
}

int SoundCuePlayer::Play(CueId id, int volume, int repeats) {
  const Choice choice = Choose(id);
  if (choice.cue == nullptr) return kChannelRefused;

  // A cue with a single file never plays over itself.
  const bool isMusic = id.group == kMusicGroup;
  // {5, 2, 1} has code 5000201, so as the only match it is tagged -5000201.
  const int tag = choice.onlyMatch ? -id.Code() : id.Code();
  SoundChannelTable& table = isMusic ? gMusicChannels : gEffectChannels;
  if (choice.onlyMatch && ChannelStatus(table, kAnyChannel, tag) == ChannelState::Playing) return kChannelRefused;

  // Effects loop so that their channels stay open, ready to be restarted.
  const SoundOptions options{.volume = volume,
                             .tag = tag,
                             .loop = !isMusic,
                             .loops = isMusic ? 0 : repeats,
                             .level = static_cast<float>(choice.cue->level) / 100};
  const int slot = isMusic ? PlaySong(choice.cue->file, options) : PlayEffect(choice.cue->file, options);
  if (slot < 0) return kChannelRefused;

  // Reached only once a channel is open, so refused requests do not use up a repeat limit.
  playsInARow_ = id.Code() == lastCode_ ? playsInARow_ + 1 : 1;
  lastCode_ = id.Code();
  return slot;
}

int SoundCuePlayer::PlayEffect(const std::u16string& file, const SoundOptions& options) {
  gEffectChannels.capacity = kEffectChannels;
  EffectFile& effect = effectFiles_[file];
  const std::uint32_t now = platform::NowMs();
  // Unsigned subtraction holds when the clock wraps: from 4294967286 to 40 is 50 ms, which is
  // refused.
  if (effect.lastStart && now - *effect.lastStart < kRestartGapMs) return kChannelRefused;

  const auto stopped = std::ranges::find_if(
      effect.slots, [](int slot) { return ChannelStatus(gEffectChannels, slot) != ChannelState::Playing; });
  if (stopped == effect.slots.end() && effect.slots.size() >= kChannelsPerFile) return kChannelRefused;
  // Set before the sound is opened, so a failed start also begins the gap.
  effect.lastStart = now;

  if (stopped != effect.slots.end()) {
    const bool isOpen = ChannelStatus(gEffectChannels, *stopped) != ChannelState::None;
    if (isOpen && gEffectChannels.slots[*stopped].tag == options.tag) {
      return PlaySoundInSlot(gEffectChannels, *stopped, file, options);
    }
    // A channel with another tag cannot simply be restarted. It is closed while the iterator is
    // still valid, then its slot is forgotten.
    CloseChannel(gEffectChannels, *stopped);
    effect.slots.erase(stopped);
  }

  const int slot = PlaySoundFile(gEffectChannels, file, options);
  if (slot < 0) return slot;
  // The slot may have been another file's before its channel was closed.
  for (auto& [name, other] : effectFiles_) std::erase(other.slots, slot);
  // The loop above also covered this file's own list, so the slot is not listed twice.
  effect.slots.push_back(slot);
  return slot;
}

SoundCuePlayer& SoundCues() {
  static SoundCuePlayer player;
  return player;
}

}  // namespace qv
