#pragma once

#include "engine/gfx/geometry.h"
#include "engine/gfx/input_state.h"
#include "engine/hex.h"
#include "ui/map/commands/popup_menu.h"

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
  // Whether the pointer has moved since the last draw: the rows light up, and submenus open, as they are drawn.
  bool FollowsPointer() const { return gInput.pointer != drawnPointer_; }
  // Each says whether it took the left click, or the wheel.
  bool HandleClick();
  bool ScrollSubmenu();

  // As last drawn.
  const std::vector<popupRow_s>& rows() const { return rows_; }
  const Rect& frame() const { return frame_; }

 private:
  // Answers the lines of the main list.
  int BuildRows();
  int RowsTextWidth(int parent) const;
  bool IsMouseOverSubmenu() const;
  void FollowMouseToSubmenu();
  void PlaceRows(int parent, const Rect& box, int scroll);
  void DrawRows(int parent, const Rect& box, int scroll) const;
  void DrawSubmenu();

  PopupKind kind_ = PopupKind::None;
  int id_ = 0;
  Hex hex_;
  Rect frame_;
  std::vector<popupRow_s> rows_;

  int openSubmenu_ = kPopupMainList;  // the row that opens it
  Rect submenuBox_;
  int scroll_ = 0;  // of the submenu, in pixels
  int maxScroll_ = 0;
  Point drawnPointer_;
};
extern popupList_c gMapPopup;

}  // namespace qv
