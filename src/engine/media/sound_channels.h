#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sound.h"

// The channels that sounds play on. Volumes are hundredths of a decibel, from 0 (full) down to -10,000.
namespace qv {

inline constexpr int kTableVolume = 1;  // Any positive volume asks for the table's own.
inline constexpr int kLoopForever = 999'999;
inline constexpr int kAnyChannel = -1;

// What opening a channel returns in place of its slot.
inline constexpr int kChannelRefused = -1;
inline constexpr int kChannelSourceFailed = -2;
inline constexpr int kChannelRunFailed = -3;

struct SoundOptions {
  int volume = kTableVolume;
  int tag = 0;        // Says what plays. A negative tag replaces the channel that has it.
  bool loop = false;  // The channel stays open at its end, and can be restarted.
  int loops = 0;      // Automatic restarts of a looping channel.
  float level = 1;    // Moves the volume towards -4,000, which it reaches at 0.
};

struct SoundChannel {
  std::unique_ptr<platform::Sound> sound;  // Null in an empty slot.
  bool loop = false;
  int loopsLeft = 0;
  int tag = 0;
  int volume = 0;  // With the level applied.
};

struct SoundChannelTable {
  platform::Sound::Kind kind = platform::Sound::Kind::Effect;
  int capacity = 8;
  int volume = 0;
  int firstSearchSlot = 0;
  int foundChannel = -1;  // By the last search for a tag.
  std::vector<SoundChannel> slots{};
};

extern SoundChannelTable gMusicChannels;
extern SoundChannelTable gEffectChannels;

enum class ChannelState : uint8_t { None, Playing, Finished };

// Closes the table's channels and puts its settings back.
void InitSoundChannelTable(SoundChannelTable& table);

// These return the slot, or a failure. An open slot is restarted if it loops, and otherwise refuses.
int OpenSoundChannel(SoundChannelTable& table, int slot, std::string_view path, const SoundOptions& options);
// These two take a file of "dat/sound", and fail with kChannelRefused; the first chooses the slot.
int PlaySoundFile(SoundChannelTable& table, std::u16string_view file, const SoundOptions& options);
int PlaySoundInSlot(SoundChannelTable& table, int slot, std::u16string_view file, const SoundOptions& options);

// With kAnyChannel, looks at the first channel tagged tagLow (or up to tagHigh, unless that is 0).
ChannelState ChannelStatus(SoundChannelTable& table, int slot, int tagLow = 0, int tagHigh = 0);

void CloseChannel(SoundChannelTable& table, int slot);
void CloseAllChannels(SoundChannelTable& table);

// Silence for an empty slot.
int ChannelVolume(const SoundChannelTable& table, int slot);
void SetChannelVolume(SoundChannelTable& table, int slot, int volume);
// Sets the volume of every open channel.
void SetTableVolume(SoundChannelTable& table, int volume);

// Restarts or closes the channels of both tables that have reached their end. The input pump calls it.
void HandleFinishedChannels();

}  // namespace qv
