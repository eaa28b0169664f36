#pragma once

#include <cstdint>

// What the hex art editor beside the map shows: which art kind, for which sides. Kept between visits, not saved.

namespace qv {

enum class HexArtTab { Terrain, Coast, River, Rail, Town, Border, Custom, Road, Alpha };

inline HexArtTab gHexArtTab = HexArtTab::Terrain;
inline std::uint8_t gHexArtSides = 0xFF;  // bit 1 << side
inline int gRiverArtClass = 0;            // minor, major, impassable

// Opens the popup that gives a part of the map tiles at random.
void OpenTileRandomizer();

}  // namespace qv
