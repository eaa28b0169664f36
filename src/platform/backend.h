#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/events.h"
#include "platform/window.h"

// Shared by the platform layer's own files; no other layer includes this.
namespace qv::platform {

// All that differs between a real desktop and headless mode.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual uint32_t Now() = 0;
  virtual void Sleep(int milliseconds) = 0;
  virtual std::optional<Event> Poll() = 0;

  // Returns why the window could not be opened, or nothing.
  virtual std::optional<std::string> Open(const WindowSettings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() = 0;
  virtual bool HasFocus() = 0;
  virtual Rect ClientRect() = 0;
  virtual Rect OuterRect() = 0;
  virtual Rect DesktopRect() = 0;
  virtual Point GlobalPointer() = 0;
  virtual void WarpPointer(Point position) = 0;
  virtual std::string Clipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  // These only show something.
  virtual void Minimize() {}
  virtual void SetTitle(const std::string& /*title*/) {}
  virtual void SetIcon(const Texture& /*icon*/) {}
  virtual void SetCursor(Cursor /*cursor*/) {}
  virtual void Present(const Texture& /*frame*/) {}
  virtual void ShowError(const std::string& /*caption*/, const std::string& /*text*/) {}
  virtual bool Browse(const std::string& /*url*/) { return true; }
};

Backend& DesktopBackend();
// Null outside headless mode.
Backend* HeadlessBackend();

void ReleaseModifierKeys();

}  // namespace qv::platform
