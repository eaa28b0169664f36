/*
 * Writes a heading and a notice below it, both 60 in from the area's left edge; the kind, object
 * and tag are ignored.
 */
#include "pending/ui/tag_picker.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"

namespace qv {

void ShowTagPicker(int, int, int, const Rect& area) {
  SelectFont(FONT_HEADER);
  AddText(area.left + 60, area.top, u"PICK TAG");
  SelectFont(FONT_EDITOR);
  AddText(area.left + 60, area.top + 40, u"The tag picker is not available in this version.").Color(GC_INACTIVE);
}

}  // namespace qv
