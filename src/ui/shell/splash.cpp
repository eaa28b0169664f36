/*
 * Shows a splash picture whose bar is scaled by the number of steps that an earlier start took.
 * BeginSplash loads the stored record and clears this start's counters, each DrawProgressBar draws
 * and then times one step, and EndSplash stores the result and frees the record. All three share
 * gSplash, and while it is null the last two do nothing.
 */
#include "ui/shell/splash.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "engine/files/game_folder.h"
#include "engine/files/whole_file.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/random.h"
#include "platform/clock.h"
#include "ui/shell/keep_alive.h"

namespace qv {
namespace {

constexpr int kSplashPictures = 24;
constexpr int kTimedSteps = 4096;
constexpr Rect kBarInPicture{434, 602, 844, 634};
constexpr Color kBarColor = 0xd6d6d6;

// "splashTime.dat", stored raw: an earlier start's steps, then this one's.
struct splashTiming_s {
  // The struct is read and written as raw bytes, so the order and size of its fields are the file
  // format.
  Rect bar;
  std::int32_t expectedSteps;
  std::int32_t currentStep;
  std::uint32_t recordedStart;
  std::uint32_t recordedDuration;
  std::array<std::uint32_t, kTimedSteps> recordedTimes;
  std::uint8_t timesTaken;
  std::uint8_t padding[3];
  std::int32_t widestFill;
  std::int32_t stepsTaken;
  std::array<std::uint32_t, kTimedSteps> stepTimes;
};
static_assert(sizeof(splashTiming_s) == 32'812);
// 32 bytes of leading fields, 16,384 of recorded times, then the flag byte with its 3 bytes of
// padding make 16,420.
static_assert(offsetof(splashTiming_s, widestFill) == 16'420);

std::unique_ptr<splashTiming_s> gSplash;

std::string TimingPath() { return MakePath(Folder::Data, u"splashTime.dat"); }

// Stretches the picture over the screen, and returns where its bar then lies.
Rect DrawPicture(const Rect& bar) {
  const int image = ImageSlotById(kSplashImageId);
  // An image without a size would mean dividing by zero, so nothing is drawn and the bar keeps its
  // unscaled place.
  if (ImageWidth(image) < 1 || ImageHeight(image) < 1) return bar;
  const float scaleX = static_cast<float>(ScreenWidth()) / static_cast<float>(ImageWidth(image));
  const float scaleY = static_cast<float>(ScreenHeight()) / static_cast<float>(ImageHeight(image));
  DrawImageScaled(image, 0, 0, nullptr, kWhite, scaleX, scaleY);

  const auto scaled = [](int length, float scale) { return static_cast<int>(static_cast<float>(length) * scale); };
  return {scaled(bar.left, scaleX), scaled(bar.top, scaleY), scaled(bar.right, scaleX), scaled(bar.bottom, scaleY)};
}

void DrawBar(splashTiming_s& timing, Rect bar) {
  if (timing.currentStep < timing.expectedSteps && timing.recordedDuration != 0) {
    // With 200 steps expected and a bar 410 pixels wide, step 50 fills 50 * 410 / 200 = 102
    // pixels. The maximum keeps the fill from shrinking if the bar gets narrower. Past the
    // expected count, or without a recorded duration, the whole bar is filled.
    timing.widestFill = std::max(timing.widestFill, timing.currentStep * bar.Width() / timing.expectedSteps);
    bar.right = std::min(bar.right, bar.left + timing.widestFill);
  } else if (timing.currentStep == 0) {
    return;
  }
  FillRect(bar, kBarColor);
}

void RecordForNextStart(splashTiming_s& timing) {
  // An unchanged step count keeps the earlier record. No steps at all would make the index below
  // -1.
  if (timing.stepsTaken == 0 || timing.stepsTaken == timing.expectedSteps) return;
  timing.recordedTimes = timing.stepTimes;
  timing.expectedSteps = timing.stepsTaken;
  timing.recordedStart = timing.stepTimes.front();
  timing.recordedDuration = timing.stepTimes[timing.stepsTaken - 1] - timing.recordedStart;
}

}  // namespace

void BeginSplash() {
  // The record starts zeroed, so if nothing is read no steps are expected and the bar is full from
  // the second step on.
  gSplash = std::make_unique<splashTiming_s>();
  ReadRecordFile(TimingPath(), *gSplash);
  // Reset after the read, which brings in the earlier start's values.
  gSplash->bar = kBarInPicture;
  gSplash->currentStep = 0;
  gSplash->widestFill = 0;
  gSplash->stepsTaken = 0;
  LoadImageFile(Format(u"//Gui//qrvn2-splashscreen%d.jpg", RandomFromOne(kSplashPictures)), kSplashImageId,
                kMagentaKey);
}

void DrawProgressBar() {
  if (!gSplash) return;
  // Comes before the drawing, so the splash covers whatever a redraw in there put on the screen.
  KeepAlive();
  splashTiming_s& timing = *gSplash;
  DrawBar(timing, DrawPicture(timing.bar));
  // Steps beyond the array's 4096 entries are not timed, but still count in currentStep.
  if (timing.stepsTaken < kTimedSteps) {
    timing.stepTimes[timing.stepsTaken++] = platform::NowMs();
    timing.timesTaken = 1;
  }
  ++timing.currentStep;
  PresentFrame();
}

void EndSplash() {
  if (!gSplash) return;
  RecordForNextStart(*gSplash);
  WriteRecordFile(TimingPath(), *gSplash);
  gSplash.reset();
}

}  // namespace qv
