/*
 * Runs the program's window on SDL: opens it, shows frames in it and passes its input on.
 * StartVideo brings up the video subsystem on first need, so the desktop's size and an error box
 * can be had before Open. Poll sends SDL's events through TranslateEvent into a queue and hands
 * them out one by one. Without a window, the calls that need one do nothing or return a default.
 * Close shuts video down again, and a later Open starts it anew.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <thread>

#include "platform/backend.h"
#include "platform/sdl.h"
#include "platform/sdl_events.h"

namespace qv::platform {
namespace {

// In the order of Cursor.
constexpr std::array kSystemCursors{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_IBEAM,   SDL_SYSTEM_CURSOR_WAIT,
                                    SDL_SYSTEM_CURSOR_HAND,  SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZENS,
                                    SDL_SYSTEM_CURSOR_SIZEWE};

// Returns why there is no display, or nothing.
std::optional<std::string> StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return std::nullopt;
  // SDL reads some of these hints while video starts, so they are set before the subsystem is.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("No display: ") + SDL_GetError();

  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Without a display SDL falls back on drivers that show nothing.
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    // Shut down again, or the check at the top would take video as started on the next call and
    // report no error. With SDL_VIDEODRIVER set, such a driver is accepted.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "No display: neither X11 nor Wayland is available";
  }
  // X11 takes a frame through shared memory, which is far quicker than through an emulated OpenGL.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::nullopt;
}

class SdlBackend final : public Backend {
 public:
  uint32_t Now() override {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    // Cut to 32 bits, the count wraps after about 49.7 days, so times should be compared by their
    // unsigned difference.
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
  }

  void Sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  // One SDL event may give several events or none. So this reads on until the queue holds
  // something, returns the first, and leaves the rest for later calls.
  std::optional<Event> Poll() override {
    SDL_Event source;
    while (events_.empty() && window_ && SDL_PollEvent(&source) != 0) TranslateEvent(source, events_);
    if (events_.empty()) return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
  }

  std::optional<std::string> Open(const WindowSettings& settings) override {
    if (auto error = StartVideo()) return error;
    const Rect desktop = DesktopRect();
    const Point position = settings.coversDesktop ? Point{desktop.left, desktop.top}
                                                  : Point{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    const Uint32 flags =
        settings.coversDesktop ? SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    window_.reset(SDL_CreateWindow(settings.title.c_str(), position.x, position.y, settings.size.width,
                                   settings.size.height, flags));
    if (!window_) return std::string("No window: ") + SDL_GetError();
    if (!settings.coversDesktop) {
      SDL_SetWindowMinimumSize(window_.get(), settings.minimumSize.width, settings.minimumSize.height);
    }
    // Without a window manager nobody else would give it the keyboard.
    SDL_RaiseWindow(window_.get());
    SDL_SetWindowInputFocus(window_.get());
    SDL_StartTextInput();
    return std::nullopt;
  }

  void Close() override {
    if (!window_) return;
    // Cursors and window belong to the video subsystem and must be freed before it is shut down.
    // Queued events go too, so that a window opened later does not receive them.
    for (auto& cursor : cursors_) cursor.reset();
    events_.clear();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool IsOpen() override { return window_ != nullptr; }
  bool HasFocus() override { return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

  Rect ClientRect() override {
    Point corner;
    Size size;
    if (window_) {
      SDL_GetWindowPosition(window_.get(), &corner.x, &corner.y);
      SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    }
    return Rect::FromSize(corner.x, corner.y, size.width, size.height);
  }

  // SDL's position and size leave out the frame, so the borders are added here. A client area from
  // (100, 130) to (900, 730), with 30 on top and 4 on the other sides, gives (96, 100) to (904,
  // 734).
  Rect OuterRect() override {
    Rect frame;
    if (window_) SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right);
    const Rect client = ClientRect();
    return {client.left - frame.left, client.top - frame.top, client.right + frame.right, client.bottom + frame.bottom};
  }

  Rect DesktopRect() override {
    // StartVideo returns the reason for a failure, so a value here means that there is no display.
    if (StartVideo()) return {};
    SDL_Rect bounds{};
    // The first display serves before there is a window, and also when SDL cannot tell which one
    // the window is on.
    SDL_GetDisplayBounds(window_ ? std::max(SDL_GetWindowDisplayIndex(window_.get()), 0) : 0, &bounds);
    return Rect::FromSize(bounds.x, bounds.y, bounds.w, bounds.h);
  }

  Point GlobalPointer() override {
    Point position;
    if (window_) SDL_GetGlobalMouseState(&position.x, &position.y);
    return position;
  }

  // The position counts from the window's corner, while GlobalPointer's counts from the desktop's.
  void WarpPointer(Point position) override {
    if (window_) SDL_WarpMouseInWindow(window_.get(), position.x, position.y);
  }

  std::string Clipboard() override {
    const std::unique_ptr<char, FreeWith<SDL_free>> text(window_ ? SDL_GetClipboardText() : nullptr);
    return text ? text.get() : "";
  }

  void SetClipboard(const std::string& text) override {
    if (window_) SDL_SetClipboardText(text.c_str());
  }

  void Minimize() override {
    if (window_) SDL_MinimizeWindow(window_.get());
  }

  void SetTitle(const std::string& title) override {
    if (window_) SDL_SetWindowTitle(window_.get(), title.c_str());
  }

  void SetIcon(const Texture& icon) override {
    // The surface only borrows the texture's pixels and is gone after this statement, which is
    // enough because SDL keeps its own copy of the icon.
    if (window_) SDL_SetWindowIcon(window_.get(), ViewAsSurface(icon, SDL_PIXELFORMAT_ARGB8888).get());
  }

  void SetCursor(Cursor cursor) override {
    if (!window_) return;
    // Each shape is made on first use and kept until Close, since SDL needs a cursor to live while
    // it is shown. If making one fails, the old shape stays and the next call tries again.
    auto& shape = cursors_[size_t(cursor)];
    if (!shape) shape.reset(SDL_CreateSystemCursor(kSystemCursors[size_t(cursor)]));
    if (shape && shape.get() != SDL_GetCursor()) SDL_SetCursor(shape.get());
  }

  void Present(const Texture& frame) override {
    // Asked for on every frame, because a resize makes the earlier surface invalid.
    SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
    if (screen == nullptr) return;
    // A format without alpha makes SDL copy the pixels. With ARGB8888 it would blend the frame
    // over what the screen already holds.
    SDL_BlitSurface(ViewAsSurface(frame, SDL_PIXELFORMAT_RGB888).get(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window_.get());
  }

  void ShowError(const std::string& caption, const std::string& text) override {
    if (!StartVideo()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  }

  bool Browse(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

 private:
  std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window_;
  std::array<std::unique_ptr<SDL_Cursor, FreeWith<SDL_FreeCursor>>, kSystemCursors.size()> cursors_;
  std::deque<Event> events_;
};

}  // namespace

Backend& DesktopBackend() {
  static SdlBackend backend;
  return backend;
}

}  // namespace qv::platform
