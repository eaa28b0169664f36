#pragma once

#include "engine/gui/element_list.h"
#include "game/data/ids.h"

namespace qv {

// Loads the pictures that the screens share and the counter art, and gives drop-downs their look.
void LoadInterfaceArt();

// Loads the pieces of both sides' scroll bars, once.
void LoadScrollerArt();
// Gives a scroll bar the side's pieces and colours.
void ApplyScrollerArt(ScrollBarStyle& style, Side side, ScrollAxes axis);

}  // namespace qv
