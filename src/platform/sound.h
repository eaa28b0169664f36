#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qv::platform {

// Volumes are in hundredths of a decibel.
inline constexpr int kFullVolume = 0;
inline constexpr int kSilence = -10000;

// One sound file, which plays until its end, Stop() or destruction. Without a sound device it plays unheard.
class Sound {
 public:
  enum class Kind : uint8_t {
    Effect,  // Decoded whole; any number play together.
    Music,   // Streamed; starting one stops the other.
  };

  // Null when the file is missing or cannot be decoded.
  static std::unique_ptr<Sound> Open(const std::string& path, Kind kind);
  virtual ~Sound() = default;

  // Starts from the beginning.
  virtual bool Play(int volume) = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(int volume) = 0;
  virtual bool IsPlaying() const = 0;
};

// Releases the sound device. Every Sound and Video must be gone.
void CloseAudio();

}  // namespace qv::platform
