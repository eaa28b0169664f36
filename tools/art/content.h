#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/paint/colour.h"

namespace qv::art {

// Names the content folder and reads its theme/*.palette files, in place of any read before. Called before any
// drawing.
void OpenContent(const std::string& folder);

// A file of the content folder, such as "theme/credits.txt". A missing one throws.
std::string ReadContent(std::string_view name);
// Its lines, less the empty ones and those that start with '#'.
std::vector<std::string> ReadContentLines(std::string_view name);

// A colour of the palette. Where its line lists several, `column` picks one; the last serves all further columns.
// An unknown name throws.
Colour Tone(std::string_view name, int column = 0);

}  // namespace qv::art
