#include <algorithm>
#include <optional>
#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/gui/dispatch.h"
#include "engine/input_pump.h"
#include "game/data/game_record.h"
#include "game/data/object_code.h"
#include "game/state/map_layers.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/input/map_press.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"

// The mouse over the theatre boxes that the map shows.

namespace qv {
namespace {

// 0 highlights none.
void HighlightOnly(BoxId highlighted) {
  for (const BoxId box : TheaterBoxIds()) {
    const bool on = box == highlighted;
    if (std::exchange(gTheaterBoxes[box].highlight, on) != on) gRedrawPending = true;
  }
}

void ScrollByWheel(TheaterBoxList& list) {
  const int range = list.contentHeight - list.rect.Height();
  if (range <= 0) return;
  const int step = 2 * HexPixels() * (gInput.wheelDelta > 0 ? -1 : 1);
  list.scrollPercent = std::clamp(range * list.scrollPercent / 100 + step, 0, range) * 100 / range;
}

void RightClickBox(const TheaterBoxItem* item) {
  if (item != nullptr && HexCodeHigh(item->objectCode) > 0) {
    gMapPopup.OpenAtRect(item->rect, static_cast<PopupKind>(HexCodeHigh(item->objectCode)),
                         HexCodeLow(item->objectCode));
  } else {
    gMapPopupOpen = false;
  }
}

void LeftClickBox(const TheaterBoxItem* item, Hex hex) {
  if (item != nullptr && item->click) {
    item->click(HexCodeLow(item->objectCode));
    gGame.selectedStack.Clear();
  } else {
    gSelectedHex = hex;
  }
}

void ZoomToBox(BoxId box) {
  gSelectedHex = gTheaterBoxes[box].mapRect.Centre();
  if (MapZoom() >= kZoomMedium) {
    ShowHexOnMap(gSelectedHex, true);
  } else {
    ZoomMapIn(1);
  }
}

void ClickBox(BoxId box, const MapPress& press, bool doubleClick) {
  const TheaterBoxItem* under = TheaterBoxItemUnderMouse(box);
  const std::optional<TheaterBoxItem> item = under != nullptr ? std::optional(*under) : std::nullopt;
  // Taken before the item acts: it may ask a question, whose box would pass the same press back here for ever.
  PumpMessages();
  if (press.right) {
    RightClickBox(item ? &*item : nullptr);
  } else if (doubleClick) {
    ZoomToBox(box);
  } else {
    LeftClickBox(item ? &*item : nullptr, press.hex);
  }
  RebuildMap();
}

}  // namespace

bool TheaterBoxViewWheel() {
  if (!gTheaterBoxView) return false;
  for (const BoxId box : TheaterBoxIds()) {
    TheaterBoxList* list = gTheaterBoxes[box].player == gGame.side ? FindTheaterBoxList(box) : nullptr;
    if (list == nullptr || !IsMouseInRectFree(list->rect)) continue;
    ScrollByWheel(*list);
    // Other rows now lie under the pointer. Their places are those of the last draw, which the redraw before the
    // next dispatch brings up to date; then the hover is worked out again, as after a move.
    OfferPointerAgain();
    gRedrawPending = true;
    return true;
  }
  return false;
}

bool TheaterBoxViewClick(const MapPress& press) {
  const bool covered = IsSpecialMapModeActive() || IsMouseOverSidePanel() || gGame.theaterBoxScreenOpen;
  // A click beside the popup only closes it.
  const bool closesPopup = press.left && gMapPopupOpen;
  const BoxId box = covered || closesPopup ? 0 : FindTheaterBoxAtHex(press.hex);
  HighlightOnly(box);
  if (box == 0) return false;
  if (press.Any() || gInput.leftDoubleClick) ClickBox(box, press, gInput.leftDoubleClick);
  return true;
}

}  // namespace qv
