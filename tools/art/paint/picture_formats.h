#pragma once

#include <string>

namespace qv::art {

class Canvas;

// 32 bits with alpha, run-length encoded.
std::string EncodeTga(const Canvas& picture);
// 24 bits; the game's colour key, magenta, stands for what is more than half transparent.
std::string EncodeBmp(const Canvas& picture);
std::string EncodeJpeg(const Canvas& picture);

}  // namespace qv::art
