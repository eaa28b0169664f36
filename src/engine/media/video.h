#pragma once

#include <string_view>

#include "engine/gfx/geometry.h"

// One video plays at a time, over the frozen screen. Callers pump input until IsVideoPlaying() turns false.
namespace qv {

// Bits of gVideoInputFlags.
inline constexpr int kClickSkipsVideo = 1;
inline constexpr int kKeySkipsVideo = 2;
inline int gVideoInputFlags = 0;

// Starts a file of "dat/video" at its own size, centred along an axis whose coordinate is negative, or else
// stretched over `area`. False when it cannot be played.
bool PlayVideo(std::u16string_view file, int x = -1, int y = -1, const Rect* area = nullptr);
bool IsVideoPlaying();
void StopVideo();

// Shows the frame that is due, or waits a moment for it. The input pump calls it.
void AdvanceVideo();

}  // namespace qv
