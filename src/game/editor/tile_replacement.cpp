/*
 * Swaps one art tile for another across the playable map, using two callbacks: one picks the art
 * index to look at, the other decides whether the hex qualifies. ReplaceHexArtIndex holds the only
 * loop and the only write; the other replacement functions just supply the callbacks for their
 * layer. The results go into gHexArt, while terrain, rail and road tests only read gHexes.
 */
#include "game/editor/tile_replacement.h"

#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"

namespace qv {
namespace {

bool AnyHex(Hex) { return true; }

// The shift binds tighter than the `&`, so this reads one bit: a mask of 5 has sides 0 and 2, but
// not 1.
bool HasSide(unsigned mask, int direction) { return (mask >> direction & 1) != 0; }

}  // namespace

int ReplaceHexArtIndex(const HexArtField& field, const HexTest& qualifies, int from, int to) {
  int count = 0;
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      if (!qualifies({x, y})) continue;
      // This must stay a reference, since the assignment below writes through it into the map's
      // own record. Each hex is visited once, so a tile just set to `to` is not replaced again.
      std::int16_t& index = field(gHexArt(x, y));
      if (index != from) continue;
      index = static_cast<std::int16_t>(to);
      ++count;
    }
  }
  return count;
}

int ReplaceBaseArt(int from, int to) {
  return ReplaceHexArtIndex([](hexArt_s& art) -> std::int16_t& { return art.baseCurArtIdx; }, AnyHex, from, to);
}

int ReplaceTerrainArt(int terrain, int from, int to) {
  return ReplaceHexArtIndex([](hexArt_s& art) -> std::int16_t& { return art.terrCurArtIdx; },
                            [terrain](Hex hex) { return gHexes[hex].terrain == terrain; }, from, to);
}

int ReplaceCoastArt(int direction, int from, int to) {
  return ReplaceHexArtIndex([direction](hexArt_s& art) -> std::int16_t& { return art.coastArtIdx[direction]; }, AnyHex,
                            from, to);
}

int ReplaceBorderArt(int direction, int from, int to) {
  return ReplaceHexArtIndex([direction](hexArt_s& art) -> std::int16_t& { return art.borderArtIdx[direction]; }, AnyHex,
                            from, to);
}

int ReplaceCustomArt(int from, int to) {
  return ReplaceHexArtIndex([](hexArt_s& art) -> std::int16_t& { return art.customArtIdx; }, AnyHex, from, to);
}

int ReplaceTownArt(int from, int to) {
  return ReplaceHexArtIndex([](hexArt_s& art) -> std::int16_t& { return art.townArtIdx; }, AnyHex, from, to);
}

int ReplaceRailArt(bool doubleTrack, int direction, int from, int to) {
  // A rail of either nationality in that direction is enough. railUsable belongs to the whole hex,
  // so it sorts the hex, not the single side, into double or single track.
  const auto qualifies = [doubleTrack, direction](Hex hex) {
    const hexData_s& data = gHexes[hex];
    const bool rail = HasSide(data.rail[kSideAxis], direction) || HasSide(data.rail[kSideSoviet], direction);
    return rail && (data.railUsable != 0) == doubleTrack;
  };
  return ReplaceHexArtIndex([direction](hexArt_s& art) -> std::int16_t& { return art.railArtIdx[direction]; },
                            qualifies, from, to);
}

int ReplaceRiverArt(RiverClass river, int direction, int from, int to) {
  return ReplaceHexArtIndex([direction](hexArt_s& art) -> std::int16_t& { return art.riverArtIdx[direction]; },
                            [river, direction](Hex hex) { return HasSide(RiverMask(hex, river), direction); }, from,
                            to);
}

int ReplaceRoadArt(int road, int from, int to) {
  return ReplaceHexArtIndex([](hexArt_s& art) -> std::int16_t& { return art.roadArtIdx; },
                            [road](Hex hex) { return gHexes[hex].roadSystem == road; }, from, to);
}

}  // namespace qv
