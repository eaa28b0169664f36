#pragma once

#include <string>

#include "engine/gui/tooltips.h"
#include "engine/hex.h"

// What the map shows for the hex under the mouse, besides `gHoverText`.

namespace qv {

inline bool gHoverTextEnabled = false;  // `gHoverText` shows at once, even without the map
inline Hex gHoverHex{-1, -1};
inline int gHoverAnchorX = 0;  // of the pop-up, in screen pixels
inline int gHoverAnchorY = 0;

inline std::u16string gStatusText;  // shown like a tooltip, and emptied by each draw

// The strip of equipment pictures at the bottom of the screen.
inline Hex gHoverPictureHex;
inline bool gHoverPictureLock = false;  // the strip stays on its hex
inline bool gHoverStripDirty = false;

}  // namespace qv
