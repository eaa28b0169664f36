#pragma once

#include <array>
#include <string>

namespace qv {

enum class TopBarGroup : int { MapInfo, InfoScreens, Admin };

inline TopBarGroup gTopBarGroup = TopBarGroup::MapInfo;
inline bool gKeyHintsShown = false;
inline bool gShowInfoPages = false;  // the encyclopedia was opened from the top bar
inline int gAirTransportKind = 0;    // 0 or 1, flipped by the air transport mode button

// The on-screen modifier buttons: while one is set, its key counts as held.
inline bool gStickyShift = false;
inline bool gStickyCtrl = false;

// The steps of the automatic phase that is running, the newest first.
inline std::array<std::u16string, 8> gPhaseProgressLines;
inline int gPhaseProgressPercent = 0;

}  // namespace qv
