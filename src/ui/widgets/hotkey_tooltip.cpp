/*
 * Appends an element's hot key to its tooltip and stores the result under the element's window and
 * id; an element with id 0, or an empty text, gets none.
 */
#include "ui/widgets/hotkey_tooltip.h"

#include "engine/gfx/input_state.h"
#include "engine/gui/tooltips.h"

namespace qv {
namespace {

std::u16string HotkeySuffix(int key) {
  constexpr int kControlZ = 26;
  constexpr int kFunctionKeyStep = kKeyF2 - kKeyF1;
  // Key 3 gives 'A' + 3 - 1, shown as [^C].
  if (key >= 1 && key <= kControlZ) return Format(u" [^%c]", 'A' + key - 1);
  if (key >= ' ' && key <= 'z') return Format(u" [%c]", key);
  if (key >= kKeyF1 && key <= kKeyF12 && key % kFunctionKeyStep == 0) {
    return Format(u" [F%d]", (key - kKeyF1) / kFunctionKeyStep + 1);
  }
  return {};
}

}  // namespace

ElementRef FormatTooltipWithHotkey(ElementRef element, std::u16string_view text) {
  if (element.Id() == 0 || text.empty()) return element;
  // The hot key is read now, so set it on the element first.
  SetTooltipText(element.List()->window, element.Id(), Format(u"%s%s", text, HotkeySuffix(element.Get()->hotkey)));
  return element;
}

}  // namespace qv
