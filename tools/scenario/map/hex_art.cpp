// Picks the tiles of each hex. content/map/README.md says what each index shows.
#include "game/data/hex_art.h"

#include <bit>
#include <cstdint>

#include "engine/hex_grid.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

constexpr int kTerrainVariants = 4;
constexpr int kCoastVariants = 3;
// RiverArt also counts its mouth tiles on from this number, so changing it moves their indices.
constexpr int kRiverVariants = 3;

enum WaterArt { kInshore = 1, kOffshore, kOpenSea };
enum RailArt { kStraight = 1, kBendToSecondSide, kBendToFourthSide };
enum BorderArt { kNoBorder, kStateFrontier, kInnerFrontier };

// Variants are drawn apart for each hexside, 0 to 5, and for these.
constexpr int kBaseLayer = 6;
constexpr int kOverlayLayer = 7;

// Adding kDirectionCount keeps a turn of -1 from going negative: from side 0 it gives (0 - 1 + 6)
// % 6 = 5.
int Turned(int direction, int steps) { return (direction + steps + kDirectionCount) % kDirectionCount; }

// From 0 to count - 1, scattered but the same every time.
int Variant(Hex hex, int layer, int count) {
  // Eight numbers are set aside for each hex, which the six hexsides and two layers fill exactly.
  // A ninth layer would share its seed with the next hex.
  std::uint32_t hash = (hex.x * kHexGridSize + hex.y) * 8u + layer;
  for (int round = 0; round < 2; ++round) hash = (hash ^ hash >> 15) * 0x9E3779B1u;
  // The low bits of a product depend only on the low bits of its factors, so the better mixed high
  // ones are used.
  return (hash >> 16) % count;
}

bool HasLandWithin(Hex hex, int steps) {
  if (IsMapLand(hex)) return true;
  for (int direction = 0; steps > 0 && direction < kDirectionCount; ++direction) {
    if (HasLandWithin(HexNeighbor(hex, direction), steps - 1)) return true;
  }
  return false;
}

// Returns 0 where no sea lies beyond the side, the map's edge included. Otherwise each variant has
// a block of four tiles, for land beyond neither, the previous, the next or both adjoining sides.
// Variant 2 with land on the previous side only gives 1 + 1 + 0 + 8 = 10, out of 1 to 12.
int CoastArt(Hex hex, int direction) {
  const Hex beyond = HexNeighbor(hex, direction);
  if (!IsMapHex(beyond) || IsMapLand(beyond)) return 0;
  const int first = IsMapLand(HexNeighbor(hex, Turned(direction, -1)));
  const int second = IsMapLand(HexNeighbor(hex, Turned(direction, 1)));
  return 1 + first + 2 * second + 4 * Variant(hex, direction, kCoastVariants);
}

// Both banks must draw the same meander, so the western or northern one chooses.
int RiverArt(Hex hex, int direction) {
  if (direction >= kWest) return RiverArt(HexNeighbor(hex, direction), OppositeDirection(direction));
  const auto meetsSea = [&](int turn) { return !IsMapLand(HexNeighbor(hex, Turned(direction, turn))); };
  // The hexes at the two ends of the side decide the tile. Plain rivers take 1 to 3; water at the
  // previous end gives 4, at the next end 5, at both 6.
  const int mouths = meetsSea(-1) + 2 * meetsSea(1);
  return mouths > 0 ? kRiverVariants + mouths : 1 + Variant(hex, direction, kRiverVariants);
}

// Only a hex with exactly two exits can bend. With exits 0 and 2, side 0 finds the other two steps
// on and side 2 finds it four steps on, so the halves meet. Dead ends, junctions and other pairs
// are drawn straight.
int RailArtOf(unsigned exits, int direction) {
  if (std::popcount(exits) != 2) return kStraight;
  if (exits >> Turned(direction, 2) & 1) return kBendToSecondSide;
  return exits >> Turned(direction, 4) & 1 ? kBendToFourthSide : kStraight;
}

// Poland and the Czech lands count as Germany here, so their borders with it and each other are
// inner frontiers.
NationId RulerOf(NationId nation) {
  return nation == kNationPoland || nation == kNationCzech ? kNationGermany : nation;
}

int BorderArtOf(Hex hex, int direction) {
  const Hex beyond = HexNeighbor(hex, direction);
  // Sides from kWest on are left to the neighbour, so a frontier is drawn once.
  if (direction >= kWest || !IsMapLand(beyond) || gHexes[hex].nation == gHexes[beyond].nation) return kNoBorder;
  return RulerOf(gHexes[hex].nation) == RulerOf(gHexes[beyond].nation) ? kInnerFrontier : kStateFrontier;
}

void ChooseWaterArt(Hex hex) {
  gHexArt[hex].baseCurArtIdx = HasLandWithin(hex, 1) ? kInshore : HasLandWithin(hex, 2) ? kOffshore : kOpenSea;
  gHexArt[hex].terrCurArtIdx = 1;
}

void ChooseLandArt(Hex hex) {
  const hexData_s& data = gHexes[hex];
  const unsigned rivers = data.minorRiver | data.majorRiver | data.impassableRiver;
  // Rails are kept by side, and the owner's are drawn, so owners must be set before art is chosen.
  const unsigned rails = data.rail[gHexControl[hex].owner];
  hexArt_s& art = gHexArt[hex];
  art.baseCurArtIdx = 1 + Variant(hex, kBaseLayer, kTerrainVariants);
  art.terrCurArtIdx = 1 + Variant(hex, kOverlayLayer, kTerrainVariants);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    art.coastArtIdx[direction] = CoastArt(hex, direction);
    art.borderArtIdx[direction] = BorderArtOf(hex, direction);
    if (rivers >> direction & 1) art.riverArtIdx[direction] = RiverArt(hex, direction);
    if (rails >> direction & 1) art.railArtIdx[direction] = art.dblRailArtIdx[direction] = RailArtOf(rails, direction);
  }
}

}  // namespace

// Needs terrain, nations, owners, rivers and rails in place. It reads neighbours' map data but
// never their art, so the order of hexes does not matter.
void ChooseHexArt() {
  ForEachMapHex([](Hex hex) { IsMapLand(hex) ? ChooseLandArt(hex) : ChooseWaterArt(hex); });
  gTileLayerAlpha.fill(UINT8_MAX);
}

}  // namespace qv
