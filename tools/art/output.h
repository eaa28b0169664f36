#pragma once

#include <string>
#include <string_view>

namespace qv::art {

class Canvas;

// Names the game's dat folder. Called once, before any drawing.
void OpenOutput(const std::string& folder);

// Writes a picture under dat/art in the format of its extension: .tga keeps its transparency, .bmp is magenta where
// it is more than half transparent, .jpg is opaque. The folders are spelt Gui, Units, Tiles, Photo and AirSym.
void Save(const Canvas& picture, std::string_view name);

// Writes any other file under dat, such as "sound/click.wav".
void SaveData(std::string_view bytes, std::string_view name);

// The number with leading zeros, for file names.
std::string Digits(int number, int count);

}  // namespace qv::art
