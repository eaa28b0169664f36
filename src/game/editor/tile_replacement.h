#pragma once

#include <cstdint>
#include <functional>

#include "engine/hex.h"
#include "game/editor/map_edits.h"

// Bulk changes of the map's art: every qualifying hex that draws tile `from` of a set draws tile `to` instead. Each
// answers the number of hexes changed.

namespace qv {

struct hexArt_s;

using HexArtField = std::function<std::int16_t&(hexArt_s&)>;
using HexTest = std::function<bool(Hex)>;

// Over the playable map, with its first row and column, column by column.
int ReplaceHexArtIndex(const HexArtField& field, const HexTest& qualifies, int from, int to);

int ReplaceBaseArt(int from, int to);
// Only on hexes of that terrain.
int ReplaceTerrainArt(int terrain, int from, int to);
int ReplaceCoastArt(int direction, int from, int to);
int ReplaceBorderArt(int direction, int from, int to);
int ReplaceCustomArt(int from, int to);
int ReplaceTownArt(int from, int to);
// The single-track index of sides with an Axis or Soviet rail, on hexes with or without double track.
int ReplaceRailArt(bool doubleTrack, int direction, int from, int to);
int ReplaceRiverArt(RiverClass river, int direction, int from, int to);
// Only on hexes of that road system.
int ReplaceRoadArt(int road, int from, int to);

}  // namespace qv
