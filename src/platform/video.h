#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"

namespace qv::platform {

class Texture;

// A video with its sound track. It runs by the clock from the moment it is opened.
class Video {
 public:
  // Tells the format by the file's content. Null when the file is missing or holds no video.
  static std::unique_ptr<Video> Open(const std::string& path);
  ~Video();

  Size NativeSize() const;

  // Feeds the sound device and, when a new frame is due, scales it over the whole picture and returns true.
  bool Advance(Texture& picture);
  bool HasEnded() const;

 private:
  class Player;
  explicit Video(std::unique_ptr<Player> player);

  std::unique_ptr<Player> player_;
};

}  // namespace qv::platform
