#pragma once

// Each call returns when its videos have ended or been skipped with a key. A missing video ends at once.
namespace qv {

void PlayIntroVideos();

// A side sees its ending once, and only in a window.
void PlayEndVideoAxis();
void PlayEndVideoSoviet();
void PlayEndVideoStalemate();

}  // namespace qv
