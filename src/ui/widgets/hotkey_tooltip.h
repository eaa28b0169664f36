#pragma once

#include <string_view>

#include "engine/gui/builders.h"

namespace qv {

// Gives the element a tooltip that ends in its hot key, if that has a short name: " [^C]", " [c]" or " [F12]".
ElementRef FormatTooltipWithHotkey(ElementRef element, std::u16string_view text);

}  // namespace qv
