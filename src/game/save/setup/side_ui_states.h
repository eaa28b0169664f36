#pragma once

#include "game/data/ids.h"

// Each side's own snapshot of how the map is displayed.

namespace qv {

class ByteReader;
class ByteWriter;

void CaptureSideUiStates(Side side);
void RestoreSideUiStates(Side side);
void CaptureAllSideUiStates();

// The whole save block, which is empty in the editor. Writing first captures the side to move; reading applies nothing.
int SideUiStatesBlockSize();
void WriteSideUiStatesBlock(ByteWriter& out);
void ReadSideUiStatesBlock(ByteReader& in);

}  // namespace qv
