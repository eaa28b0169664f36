/*
 * Saves both scroll offsets before EngGui::Reset and writes them back before the style hook runs,
 * then points clipping and control removal at the same window.
 */
#include "ui/widgets/text_box.h"

#include "engine/gui/key_controls.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"

namespace qv {

void DrawTextBoxInRect(EngGui& list, int window, const Rect& rect) {
  const Point scroll{list.horizontal.offset, list.vertical.offset};
  list.Reset(window, rect);
  list.horizontal.offset = scroll.x;
  list.vertical.offset = scroll.y;
  if (gEngGuiData.styleHook) gEngGuiData.styleHook(list);
  SetClipWindow(window);
  RemoveControls(0, window);
}

}  // namespace qv
