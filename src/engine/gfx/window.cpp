/*
 * Owns the back buffer and runs the window's life: creation, event pump, resizing, presenting and
 * shutdown. DrainWindowEvents sends each event through HandleEvent, which notes window requests
 * and passes the rest to RecordInputEvent; the requests are then served in a fixed order.
 * gEngine.active gates presenting and resizing, and it is set only while a back buffer exists.
 */
#include "engine/gfx/window.h"

#include <algorithm>
#include <memory>

#include "engine/gfx/input_state.h"
#include "engine/gui/windows.h"
#include "engine/media/sound_channels.h"
#include "engine/media/video.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace qv {

Engine gEngine;

namespace {

using platform::Canvas;
using platform::Event;
using platform::Texture;

std::unique_ptr<Texture> gBackBuffer;
bool gAskingToClose = false;

Canvas CanvasOn(Texture& screen) { return {screen, Canvas::Surface::Opaque}; }

// Keeps the old pixels, which stay in view until the windows are laid out again (FlushRedrawQueue clears them).
void ResizeBackBuffer(Size size) {
  // A client area of 0 by 0 still gets a texture of one pixel.
  auto resized = std::make_unique<Texture>(std::max(size.width, 1), std::max(size.height, 1));
  CanvasOn(*resized).Fill(resized->Bounds(), kBlack);
  if (gBackBuffer) CanvasOn(*resized).Copy(*gBackBuffer, gBackBuffer->Bounds(), {0, 0});
  gBackBuffer = std::move(resized);
  gEngine.screen = {gBackBuffer->Width(), gBackBuffer->Height()};
}

// The back buffer stays, so code that still draws after the window has closed has somewhere to
// draw.
void DestroyWindow() {
  platform::CloseWindow();
  gEngine.active = false;
}

void HandleCloseRequest() {
  // The question is modal and pumps input itself, so the close box can be pressed again while it shows.
  if (gAskingToClose) return;
  const ScopedValue asking(gAskingToClose, true);
  // PresentWithCallback shows nothing while a video plays, so the video must stop before the
  // question can be seen.
  StopVideo();
  // Without a handler the window closes unasked.
  if (!gEngine.onCloseRequest || gEngine.onCloseRequest()) DestroyWindow();
}

// What a run of events asks for. It is done once, when the queue is empty.
struct WindowRequests {
  bool present = false;
  bool followSize = false;
  bool close = false;
};

void HandleEvent(const Event& event, WindowRequests& requests) {
  switch (event.kind) {
    case Event::Kind::CloseRequested: requests.close = true; break;
    case Event::Kind::Exposed: requests.present = true; break;
    case Event::Kind::Minimized: gEngine.minimized = true; break;
    // The size may have changed along with the restore, so it is checked as for a resize.
    case Event::Kind::Restored: gEngine.minimized = false; [[fallthrough]];
    case Event::Kind::Resized: requests.followSize = true; break;
    default: RecordInputEvent(event);
  }
}

}  // namespace

bool CreateEngineWindow(int width, int height, bool fullScreen) {
  if (!platform::OpenWindow({ToUtf8(gEngine.windowName), {width, height}, gEngine.minimumSize, fullScreen})) {
    return false;
  }
  // Dropped first, or ResizeBackBuffer would copy the picture of an earlier window into the new
  // one.
  gBackBuffer.reset();
  // The size is read back from the window, as it may differ from the one requested, for instance
  // in full screen.
  ResizeBackBuffer(platform::WindowSize());
  gEngine.active = true;
  gEngine.minimized = false;
  return true;
}

void ShutdownEngine() {
  StopVideo();
  // The channels are closed while the audio device is still open.
  CloseAllChannels(gMusicChannels);
  CloseAllChannels(gEffectChannels);
  platform::CloseAudio();
  DestroyWindow();
  gBackBuffer.reset();
}

void SetWindowCaption(std::u16string_view caption) { platform::SetWindowTitle(ToUtf8(caption)); }

void DrainWindowEvents() {
  WindowRequests requests;
  while (const std::optional<Event> event = platform::PollEvent()) {
    HandleEvent(*event, requests);
    // While typing, the pump stops at the first key and leaves the rest queued. With "ab" waiting,
    // this call records a and the next one b, provided that a was consumed in between.
    if (gInput.typing && gInput.pendingKey != 0) break;
  }
  HandleFinishedChannels();
  AdvanceVideo();
  if (requests.followSize) {
    HandleSizeChange();
    RedrawAllWindows(0, false);
  }
  if (requests.followSize || requests.present) PresentFrame();
  // Comes last because the handler may pump events itself or destroy the window.
  if (requests.close) HandleCloseRequest();
}

void HandleSizeChange() {
  const Size size = platform::WindowSize();
  if (!gEngine.active || size == gEngine.screen) return;
  ResizeBackBuffer(size);
  gEngine.screenSizeChanged = true;
}

Texture* BackBuffer() { return gBackBuffer.get(); }

void ClearBackBuffer(Color color) {
  if (gBackBuffer) CanvasOn(*gBackBuffer).Fill(gBackBuffer->Bounds(), color);
}

KeptPicture::KeptPicture() : screen_(gEngine.screen) {
  // Copies from the start of the first row to the end of the last as one block, which relies on
  // the rows lying end to end. At 1024 by 768 that is 786432 pixels.
  if (gBackBuffer)
    pixels_.assign(gBackBuffer->Row(0), gBackBuffer->Row(gBackBuffer->Height() - 1) + gBackBuffer->Width());
}

void KeptPicture::PutBack() const {
  // The block is written back whole, so a back buffer of another size would be overrun or filled
  // askew.
  if (!gBackBuffer || pixels_.empty() || screen_ != gEngine.screen) return;
  std::ranges::copy(pixels_, gBackBuffer->MutableRow(0));
}

void PresentFrame() { PresentWithCallback({}); }

void PresentWithCallback(const std::function<void()>& draw) {
  if (!gEngine.active || gEngine.minimized || IsVideoPlaying()) return;
  if (draw) draw();
  platform::Present(*gBackBuffer);
}

Color ScreenPixel(int x, int y) {
  return gBackBuffer && gBackBuffer->Bounds().Contains(x, y) ? gBackBuffer->Pixel(x, y) : kTransparent;
}

}  // namespace qv
