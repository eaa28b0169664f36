#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace qv::platform {

// A picture in memory: something to draw, to draw into (see Canvas), or both.
class Texture {
 public:
  // All pixels start transparent.
  Texture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // Coordinates must lie within Bounds().
  const Color* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Color Pixel(int x, int y) const { return Row(y)[x]; }
  Color* MutableRow(int y) {
    if (!scaledCopies_.empty()) scaledCopies_.clear();
    return pixels_.data() + static_cast<size_t>(y) * width_;
  }
  void SetPixel(int x, int y, Color color) { MutableRow(y)[x] = color; }

  // A part of the texture, smoothly resampled to the size. The copy is remembered until the texture changes, so
  // that a sprite drawn many times at one zoom is resampled once. The reference holds until the next call.
  const Texture& Scaled(const Rect& source, Size size, bool mirrored) const;

 private:
  using ScaleKey = std::array<int, 7>;  // Source rectangle, size and mirroring.

  int width_;
  int height_;
  std::vector<Color> pixels_;
  mutable std::map<ScaleKey, std::unique_ptr<Texture>> scaledCopies_;
};

struct DecodedImage {
  std::unique_ptr<Texture> texture;  // Null when the file is missing or no picture.
  bool hasAlphaChannel = false;
};

// Reads a TGA, BMP, JPEG, PNG or ICO file.
DecodedImage DecodeImageFile(const std::string& path);

}  // namespace qv::platform
