#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/data/ids.h"

// The layout of the map window and the switches of what it draws for the selection.

namespace qv {

inline constexpr int kMapTopOffset = 135;  // the height of the top bar
inline constexpr int kNarrowSidePanelWidth = 220;
inline constexpr int kWideSidePanelWidth = 440;

inline int gSidePanelWidth = kNarrowSidePanelWidth;
inline int gDetailOffsetX = 0;  // the detail displays are laid out for 1,024 pixels and shifted right by this

// What replaces the selected stack in the side panel.
inline bool gFactoryPanelShown = false;
inline bool gTurnSummaryShown = false;

inline Hex gMapCursorHex;  // under the mouse at the last click or zoom change

inline bool gSelectionOverlayToggle = true;  // range circles and HQ lines
inline bool gSupplyNetworkToggle = false;    // freight shipments
inline int gUnitTypeHighlight = 0;           // 1 to 10, chosen with Ctrl and a digit

// Counter frames chosen on the turn summary.
inline std::uint8_t gSupplyFrameMode = 0;
inline std::uint8_t gToeFrameMode = 0;

inline bool gMapPopupOpen = false;
inline bool gMapBlinking = false;  // the map shows something that blinks, so the main loop flips the phase each second
inline bool gMapBlinkPhase = false;

}  // namespace qv
