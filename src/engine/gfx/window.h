#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/geometry.h"

// The game window and its back buffer. All drawing is in back-buffer pixels, and they survive a present, so a
// frame need only redraw what changed. Clock, pointer, cursor and desktop queries are in platform/.
namespace qv {

namespace platform {
class Texture;
}

struct Engine {
  Size screen;                  // The back buffer, which is the window's client area.
  Size minimumSize{1024, 768};  // Set it before the window is created.
  std::u16string windowName = u"EngDx9";
  bool active = false;  // From the window's creation until it closes.
  bool minimized = false;
  bool screenSizeChanged = false;  // Raised by a resize; cleared by whoever lays the windows out again.

  // Asked when the user closes the window, after the pump has emptied the queue. False keeps the window.
  std::function<bool()> onCloseRequest;
  // Called when Shift or Control goes down or up.
  std::function<void()> onModifierChange;
};

extern Engine gEngine;

inline int ScreenWidth() { return gEngine.screen.width; }
inline int ScreenHeight() { return gEngine.screen.height; }
inline Rect ScreenRect() { return {0, 0, ScreenWidth(), ScreenHeight()}; }

// A full-screen window is borderless and covers the desktop. On failure platform::WindowError() says why.
bool CreateEngineWindow(int width, int height, bool fullScreen);
// Stops all sound and destroys the window.
void ShutdownEngine();

// Changes the window's caption; gEngine.windowName, the caption it is created with, stays.
void SetWindowCaption(std::u16string_view caption);

// Handles everything that has happened to the window since the last call: updates gInput, follows a resize,
// restarts or closes finished sounds and asks onCloseRequest. Clears nothing (PumpMessages does).
void DrainWindowEvents();

// Gives the back buffer the window's size and raises screenSizeChanged, if the two differ.
void HandleSizeChange();

// Null until the window is created.
platform::Texture* BackBuffer();

void ClearBackBuffer(Color color);

// The picture on the back buffer, kept while a box stands over it and put back when the box goes. Most screens redraw
// only what is theirs, and one that is closed while the box is up (under a progress window, say) redraws nothing: the
// box's last picture would stay there.
class KeptPicture {
 public:
  KeptPicture();
  // Unless the window has changed size meanwhile, when the old picture no longer fits the layout.
  void PutBack() const;

 private:
  Size screen_;
  std::vector<Color> pixels_;
};

// Shows the back buffer, unless a video plays or the window is minimised or gone.
void PresentFrame();
// The same, drawing first if the frame will be shown.
void PresentWithCallback(const std::function<void()>& draw);

// The back buffer's pixel as drawn, alpha included; 0 outside the screen.
Color ScreenPixel(int x, int y);

}  // namespace qv
