/*
 * Plays sound files in numbered channels, with one table for music and one for effects. A slot is
 * in use while its channel holds a sound, and assigning an empty channel frees it. PlaySoundFile
 * chooses a slot, and OpenSoundChannel loads the file and starts it. HandleFinishedChannels must
 * be called repeatedly, since it is what restarts loops and frees one-shot sounds that have ended.
 */
#include "engine/media/sound_channels.h"

#include <algorithm>

#include "engine/files/game_folder.h"
#include "platform/files/files.h"

namespace qv {

SoundChannelTable gMusicChannels{.kind = platform::Sound::Kind::Music};
SoundChannelTable gEffectChannels;

namespace {

constexpr size_t kLongestPath = 511;
constexpr int kVolumeAtLevelZero = -4000;

template <typename Table>
auto* OpenChannelAt(Table& table, int slot) {
  // Null for a slot out of range as well as for an empty one, so callers can pass -1 from a failed
  // search.
  return slot >= 0 && slot < std::ssize(table.slots) && table.slots[slot].sound ? &table.slots[slot] : nullptr;
}

int EffectiveVolume(const SoundChannelTable& table, const SoundOptions& options) {
  const int asked = options.volume > 0 ? table.volume : options.volume;
  // A positive volume in the options stands for the table's own. The level then blends from -4000
  // at 0 to the asked volume at 1: a level of 0.5 with -1000 asked gives -2500.
  return int((1 - options.level) * float(kVolumeAtLevelZero - asked) + float(asked));
}

int FindTag(const SoundChannelTable& table, int low, int high) {
  const auto found = std::ranges::find_if(table.slots, [=](const SoundChannel& channel) {
    // A high of 0 switches the range off, leaving an exact match with low.
    return channel.sound && (channel.tag == low || (high != 0 && low <= channel.tag && channel.tag <= high));
  });
  return found != table.slots.end() ? int(found - table.slots.begin()) : -1;
}

int FirstEmptySlot(const SoundChannelTable& table) {
  int slot = table.firstSearchSlot;
  while (OpenChannelAt(table, slot) != nullptr) ++slot;
  // The search ends at the latest just past the last slot. That may equal the capacity, which
  // OpenSoundChannel refuses.
  return slot;
}

void HandleCompletion(SoundChannel& channel) {
  if (!channel.loop) {
    channel = {};
  } else if (channel.loopsLeft > 0) {
    // A count of 2 gives two more plays, while kLoopForever is never counted down. Once the count
    // is 0 the channel keeps its sound and its slot until it is closed or played again.
    if (channel.loopsLeft < kLoopForever) --channel.loopsLeft;
    if (!channel.sound->Play(channel.volume)) channel = {};
  }
}

}  // namespace

void InitSoundChannelTable(SoundChannelTable& table) { table = {.kind = table.kind}; }

int OpenSoundChannel(SoundChannelTable& table, int slot, std::string_view path, const SoundOptions& options) {
  if (slot < 0 || slot >= table.capacity || path.size() > kLongestPath) return kChannelRefused;
  // Slots are created on demand, up to the capacity. Growing can move the channels, so pointers to
  // them must not be kept across this call.
  if (slot >= std::ssize(table.slots)) table.slots.resize(slot + 1);

  SoundChannel& channel = table.slots[slot];
  // An open one-shot sound blocks its slot even after it has ended, until it is freed. An open
  // looping one is played again with a new volume, keeping its own file, tag and loop count.
  if (channel.sound && !channel.loop) return kChannelRefused;
  if (!channel.sound) {
    auto sound = platform::Sound::Open(platform::ResolvePath(path), table.kind);
    if (!sound) return kChannelSourceFailed;
    channel = {.sound = std::move(sound), .loop = options.loop, .loopsLeft = options.loops, .tag = options.tag};
  }
  channel.volume = EffectiveVolume(table, options);
  if (channel.sound->Play(channel.volume)) return slot;
  channel = {};
  return kChannelRunFailed;
}

int PlaySoundFile(SoundChannelTable& table, std::u16string_view file, const SoundOptions& options) {
  // A negative tag belongs to one sound at a time: the earlier holder is closed and its slot
  // reused. Without one, the -1 makes CloseChannel do nothing.
  const int replaced = options.tag < 0 ? FindTag(table, options.tag, 0) : -1;
  CloseChannel(table, replaced);
  return PlaySoundInSlot(table, replaced >= 0 ? replaced : FirstEmptySlot(table), file, options);
}

int PlaySoundInSlot(SoundChannelTable& table, int slot, std::u16string_view file, const SoundOptions& options) {
  return std::max(OpenSoundChannel(table, slot, MakePath(Folder::Sound, file), options), kChannelRefused);
}

ChannelState ChannelStatus(SoundChannelTable& table, int slot, int tagLow, int tagHigh) {
  // A slot out of range asks for a search by tag, whose result, -1 if none, is also left in
  // foundChannel.
  if (slot < 0 || slot >= table.capacity) slot = table.foundChannel = FindTag(table, tagLow, tagHigh);
  const SoundChannel* channel = OpenChannelAt(table, slot);
  if (channel == nullptr) return ChannelState::None;
  return channel->sound->IsPlaying() ? ChannelState::Playing : ChannelState::Finished;
}

void CloseChannel(SoundChannelTable& table, int slot) {
  if (SoundChannel* channel = OpenChannelAt(table, slot)) *channel = {};
}

void CloseAllChannels(SoundChannelTable& table) {
  for (SoundChannel& channel : table.slots) channel = {};
}

int ChannelVolume(const SoundChannelTable& table, int slot) {
  const SoundChannel* channel = OpenChannelAt(table, slot);
  return channel != nullptr ? channel->volume : platform::kSilence;
}

void SetChannelVolume(SoundChannelTable& table, int slot, int volume) {
  SoundChannel* channel = OpenChannelAt(table, slot);
  if (channel == nullptr) return;
  channel->volume = std::clamp(volume, platform::kSilence, platform::kFullVolume);
  channel->sound->SetVolume(channel->volume);
}

void SetTableVolume(SoundChannelTable& table, int volume) {
  // Reaches open channels only; table.volume, from which later sounds start, stays as it is.
  for (int slot = 0; slot < std::ssize(table.slots); ++slot) SetChannelVolume(table, slot, volume);
}

void HandleFinishedChannels() {
  for (SoundChannelTable* table : {&gMusicChannels, &gEffectChannels}) {
    for (SoundChannel& channel : table->slots) {
      if (channel.sound && !channel.sound->IsPlaying()) HandleCompletion(channel);
    }
  }
}

}  // namespace qv
