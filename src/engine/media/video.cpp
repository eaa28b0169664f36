/*
 * Plays one video at a time, composing each new picture over a copy of the back buffer and
 * presenting the result. PlayVideo creates gPlayback, repeated AdvanceVideo calls move it on, and
 * StopVideo destroys it. IsVideoPlaying is more than a query: it also stops a video that has
 * ended.
 */
#include "engine/media/video.h"

#include <memory>

#include "engine/files/game_folder.h"
#include "engine/gfx/window.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "platform/window.h"

namespace qv {
namespace {

using platform::Canvas;
using platform::Texture;

// The loops that wait for a video never sleep themselves.
constexpr int kFrameWaitMs = 2;

struct Playback {
  std::unique_ptr<platform::Video> video;
  Point position;
  Texture picture;
};

// Null while no video plays.
std::unique_ptr<Playback> gPlayback;

// Each axis is placed separately: a 640 wide video on a 1024 wide screen starts at x = 192 when x
// is negative.
Rect PlaceVideo(Size size, int x, int y) {
  return Rect::FromSize(x < 0 ? (ScreenWidth() - size.width) / 2 : x, y < 0 ? (ScreenHeight() - size.height) / 2 : y,
                        size.width, size.height);
}

// The back buffer itself stays as it is, for when the video ends.
void PresentOver(const Texture& background, const Playback& playback) {
  Texture frame(background.Width(), background.Height());
  Canvas canvas(frame, Canvas::Surface::Opaque);
  canvas.Copy(background, background.Bounds(), {0, 0});
  canvas.Copy(playback.picture, playback.picture.Bounds(), playback.position);
  platform::Present(frame);
}

}  // namespace

bool PlayVideo(std::u16string_view file, int x, int y, const Rect* area) {
  // The earlier video ends even if the new one then fails to open.
  StopVideo();
  auto video = platform::Video::Open(MakePath(Folder::Video, file));
  if (!video) return false;
  const Rect place = area != nullptr ? *area : PlaceVideo(video->NativeSize(), x, y);
  if (place.IsEmpty()) return false;
  gPlayback = std::make_unique<Playback>(
      Playback{std::move(video), {place.left, place.top}, Texture(place.Width(), place.Height())});
  return true;
}

bool IsVideoPlaying() {
  // The video also stops once the engine is inactive, and does not resume.
  if (gPlayback && (gPlayback->video->HasEnded() || !gEngine.active)) StopVideo();
  return gPlayback != nullptr;
}

void StopVideo() { gPlayback.reset(); }

void AdvanceVideo() {
  if (!IsVideoPlaying()) return;
  if (gPlayback->video->Advance(gPlayback->picture)) {
    PresentOver(*BackBuffer(), *gPlayback);
  } else {
    platform::SleepMs(kFrameWaitMs);
  }
}

}  // namespace qv
