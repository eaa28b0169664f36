#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

// The program's one window. Texts are UTF-8. Without an open window the calls do nothing.
namespace qv::platform {

class Texture;

struct WindowSettings {
  std::string title;
  Size size;
  Size minimumSize;
  bool coversDesktop = false;  // Borderless, in place of centred and resizable.
};

// False when there is no display; WindowError() then says why.
bool OpenWindow(const WindowSettings& settings);
std::string WindowError();
void CloseWindow();
bool IsWindowOpen();
void MinimizeWindow();

void SetWindowTitle(const std::string& title);
// False, keeping the icon, when the file is no readable picture.
bool SetWindowIcon(const std::string& path);

// Shows the picture, whose alpha is ignored, at the window's top-left corner.
void Present(const Texture& frame);

bool WindowHasFocus();
Size WindowSize();

// Rectangles in desktop coordinates: the window's drawing area, the same with its frame, and the monitor that
// holds the window (the primary one before the window opens).
Rect WindowClientRect();
Rect WindowOuterRect();
Rect DesktopRect();

// The pointer in desktop coordinates, also when it is outside the window.
Point GlobalPointerPosition();
// Moves the pointer to a position in window pixels.
void WarpPointer(Point position);

enum class Cursor : uint8_t { Arrow, IBeam, Wait, Hand, SizeAll, SizeNorthSouth, SizeWestEast };
void SetCursor(Cursor cursor);

}  // namespace qv::platform
