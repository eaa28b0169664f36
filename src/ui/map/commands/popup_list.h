#pragma once

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

namespace qv {

// What a popup is about. It is rebuilt from the game at every draw.
enum class PopupKind {
  None = 0,
  Unit = 2,  // in a theatre box
  AirGroup = 3,
  MapHex = 12,
  TheaterBox = 13,
  AirDirective = 14,
  AirDivCommands = 21,
  AirBase = 23,
  AirGroupBase = 24,
};

// The framed menu that opens over the map. It is shown while `gMapPopupOpen` is set.
class popupList_c {
 public:
  // The context menu of a hex, or the menu of an object, at the pointer or on a rectangle of the screen.
  void OpenAtCursor(Hex hex);
  void OpenAtCursor(PopupKind kind, int id);
  void OpenAtRect(const Rect& rect, PopupKind kind, int id);

  void Draw();
  // Each says whether it took the left click, or the wheel.
  bool HandleClick();
  bool ScrollSubmenu();
};
extern popupList_c gMapPopup;

}  // namespace qv
