/*
 * Plays sound files through SDL_mixer. Sound::Open opens the mixer on first need and chooses the
 * class: Effect plays a decoded chunk on a channel, Music streams through the mixer's single music
 * slot, and TimedSound merely keeps time in headless mode. Channels and the slot are shared, so
 * Effect and Music check that theirs is still their own before they halt it.
 */
#include "platform/sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/sdl.h"

namespace qv::platform {
namespace {

using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>>;

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kBytesPerSecond = kSampleRate * kStereo * int{sizeof(int16_t)};

bool gMixerOpen = false;

bool StartSilentDriver() {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool OpenMixerDevice() {
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
}

bool OpenMixer() {
  if (gMixerOpen || !StartAudioDriver()) return gMixerOpen;
  gMixerOpen = OpenMixerDevice();
  if (!gMixerOpen) {
    // A driver can start and still have no device behind it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerOpen = StartSilentDriver() && OpenMixerDevice();
  }
  return gMixerOpen;
}

// Every 2000 below full volume divides the loudness by ten. Of MIX_MAX_VOLUME, which is 128, a
// volume of 0 gives 128, -600 gives 64 and kSilence rounds to 0.
int MixerVolume(int volume) {
  constexpr double kTenfold = 2000;
  return int(std::lround(MIX_MAX_VOLUME * std::pow(10.0, std::clamp(volume, kSilence, kFullVolume) / kTenfold)));
}

int FreeMixerChannel() {
  const int channel = Mix_GroupAvailable(-1);
  if (channel >= 0) return channel;
  // An argument of -1 only asks for the count. With 8 channels, all busy, the mixer grows to 16
  // and channel 8, the first new one, is returned.
  const int count = Mix_AllocateChannels(-1);
  Mix_AllocateChannels(count + MIX_CHANNELS);
  return count;
}

class Effect final : public Sound {
 public:
  explicit Effect(ChunkPtr chunk) : chunk_(std::move(chunk)) {}

  bool Play(int volume) override {
    Stop();
    SetVolume(volume);
    channel_ = Mix_PlayChannel(FreeMixerChannel(), chunk_.get(), 0);
    return channel_ >= 0;
  }
  void Stop() override {
    if (IsPlaying()) Mix_HaltChannel(channel_);
    channel_ = -1;
  }
  void SetVolume(int volume) override { Mix_VolumeChunk(chunk_.get(), MixerVolume(volume)); }
  // The mixer hands a channel on once its sound has ended.
  bool IsPlaying() const override {
    return channel_ >= 0 && Mix_GetChunk(channel_) == chunk_.get() && Mix_Playing(channel_) != 0;
  }

 private:
  // Freeing the chunk also ends its playing, so Effect needs no destructor of its own.
  ChunkPtr chunk_;
  int channel_ = -1;
};

// The mixer streams one piece at a time.
const Sound* gCurrentMusic = nullptr;

class Music final : public Sound {
 public:
  explicit Music(MusicPtr music) : music_(std::move(music)) {}
  // Without this, gCurrentMusic could go on pointing at a destroyed object.
  ~Music() override { Stop(); }

  bool Play(int volume) override {
    // Set first, because SetVolume ignores a piece that is not the current one. Mix_PlayMusic
    // itself halts the piece before.
    gCurrentMusic = this;
    SetVolume(volume);
    return Mix_PlayMusic(music_.get(), 1) == 0;
  }
  void Stop() override {
    if (gCurrentMusic != this) return;
    Mix_HaltMusic();
    gCurrentMusic = nullptr;
  }
  void SetVolume(int volume) override {
    if (gCurrentMusic == this) Mix_VolumeMusic(MixerVolume(volume));
  }
  bool IsPlaying() const override { return gCurrentMusic == this && Mix_PlayingMusic() != 0; }

 private:
  MusicPtr music_;
};

// Headless mode's sound: it lasts as long as the real one, by the virtual clock.
class TimedSound final : public Sound {
 public:
  // At 176,400 bytes a second, 441,000 bytes last 2500 ms. The product needs 64 bits, as it would
  // overflow 32 after about 24 seconds of sound.
  explicit TimedSound(const Mix_Chunk& chunk) : duration_(uint32_t(uint64_t{chunk.alen} * 1000 / kBytesPerSecond)) {}

  bool Play(int /*volume*/) override {
    start_ = NowMs();
    return true;
  }
  void Stop() override { start_.reset(); }
  void SetVolume(int /*volume*/) override {}
  bool IsPlaying() const override { return start_ && NowMs() - *start_ < duration_; }

 private:
  uint32_t duration_;
  std::optional<uint32_t> start_;
};

}  // namespace

bool StartAudioDriver() {
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return (!IsHeadless() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) || StartSilentDriver();
}

std::unique_ptr<Sound> Sound::Open(const std::string& path, Kind kind) {
  if (!OpenMixer()) return nullptr;
  if (kind == Kind::Music && !IsHeadless()) {
    MusicPtr music(Mix_LoadMUS(path.c_str()));
    return music ? std::make_unique<Music>(std::move(music)) : nullptr;
  }
  // Headless music is decoded whole as well, because its length comes from the chunk, which is
  // freed once TimedSound has it.
  ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) return nullptr;
  if (IsHeadless()) return std::make_unique<TimedSound>(*chunk);
  return std::make_unique<Effect>(std::move(chunk));
}

void CloseAudio() {
  if (gMixerOpen) Mix_CloseAudio();
  gMixerOpen = false;
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace qv::platform
