#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

// The bytes of small media files, for tests to write into a game folder.
namespace qv {

// Rows from the top; without `alpha` it is a 24-bit file.
std::string TgaFile(int width, const std::vector<platform::Color>& pixels, bool alpha);
std::string WavFile(int milliseconds);

// Writes a WMV clip of 64 by 48 pixels at 25 frames a second, with a tone: black for its first half, then white.
void WriteVideoClip(const std::string& path, int frames);

}  // namespace qv
