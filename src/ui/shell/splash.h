#pragma once

// The splash picture with its progress bar, whose length in steps is learnt from the previous start.
namespace qv {

// The main menu frees it.
inline constexpr int kSplashImageId = 100;

void BeginSplash();
// One step of the start-up. Does nothing at any other time.
void DrawProgressBar();
// Records this start's steps for the next.
void EndSplash();

}  // namespace qv
