#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace qv::platform {

struct FontRequest {
  std::string typeface;  // The closest installed typeface stands in for one that is missing.
  int pixelHeight = 0;   // Of the em square.
  bool bold = false;     // Both are synthesised when the typeface lacks them.
  bool italic = false;
};

struct GlyphBitmap {
  int advance = 0;
  Rect box;                       // The ink, relative to the pen at the top of the line.
  std::vector<uint8_t> coverage;  // One byte for each pixel of the box, row by row.
};

// One typeface at one size.
class Font {
 public:
  // Null when the machine has no usable font at all.
  static std::unique_ptr<Font> Open(const FontRequest& request);
  ~Font();

  int LineHeight() const;
  // Nothing when the typeface lacks the character.
  std::optional<GlyphBitmap> Render(char16_t character) const;

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
};

// Makes the typefaces of a font file available to this process alone. False when it is no font file.
bool AddPrivateFontFile(const std::string& path);
void RemovePrivateFontFiles();

}  // namespace qv::platform
