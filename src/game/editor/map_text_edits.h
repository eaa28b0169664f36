#pragma once

#include <optional>

#include "engine/hex.h"

// The editor's changes to the map's labels and their styles. The first label of the list is a placeholder, never
// counted, searched or edited, and so is the first style slot.

namespace qv {

// The labels that use the style; none for a style below 1, or when the list holds no label but the placeholder.
int CountMapTextsOfProfile(int profile);
// An empty label of style 1 at the hex, at the end of the list; answers its index.
int AppendMapText(Hex origin);
// The label after `current` that has the same style, going round past the end; nothing when it is the only one.
std::optional<int> NextMapTextOfProfile(int current);
// The same going back.
std::optional<int> PrevMapTextOfProfile(int current);
// Opens the style slot as a new style: the font for the zoom levels that have labels, black text and a pale outline.
void StartMapTextProfile(int slot, int font);

// The zoom levels that a label is placed for, from near to far.
inline constexpr int kMapTextLevels[] = {1, 2, 4, 5, 6};

}  // namespace qv
