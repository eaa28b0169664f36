/*
 * Plays videos one at a time, blocking until each is over while input is still dispatched, and
 * keeps a mark per side for the endings.
 */
#include "ui/shell/videos.h"

#include "engine/dialogs/modal_input.h"
#include "engine/media/video.h"
#include "game/data/game_record.h"
#include "ui/shell/app_state.h"

namespace qv {
namespace {

void PlayToEnd(std::u16string_view file) {
  gVideoInputFlags = kKeySkipsVideo;
  // After a quit no further video starts, so the remaining intro videos fall through at once.
  if (gAppRunning) PlayVideo(file);
  while (IsVideoPlaying()) DispatchModalInput();
}

void PlayEndVideo(std::u16string_view file) {
  // Leaving here sets no mark, so the ending can still be shown by a later call.
  if (IsVideoPlaying() || gGame.endVideoPlayed[gGame.side] || gFullScreen) return;
  PlayToEnd(file);
  gGame.endVideoPlayed[gGame.side] = true;
}

}  // namespace

void PlayIntroVideos() {
  for (const auto* file : {u"pellionintro.wmv", u"Kelqintro.wmv", u"Quorvane2.wmv"}) PlayToEnd(file);
}

void PlayEndVideoAxis() { PlayEndVideo(u"axis_victory.wmv"); }
void PlayEndVideoSoviet() { PlayEndVideo(u"soviet_victory.wmv"); }
void PlayEndVideoStalemate() { PlayEndVideo(u"Stalemate.wmv"); }

}  // namespace qv
