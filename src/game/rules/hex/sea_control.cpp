// Who commands the sea and the ferries.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_chain.h"

namespace qv {
namespace {

constexpr int kInterdictionPerLevel = 10;
constexpr int kLevelsThatCommandTheSea = 2;
constexpr Side kSeaContested = kSideNeutral;

Side SeaController(const hexData_s& sea, Side side) {
  const Side enemy = OtherSide(side);
  const int lead =
      sea.interdiction.get(side) / kInterdictionPerLevel - sea.interdiction.get(enemy) / kInterdictionPerLevel;
  if (lead >= kLevelsThatCommandTheSea) return side;
  return -lead >= kLevelsThatCommandTheSea ? enemy : kSeaContested;
}

bool HasWorkingPort(Hex hex) {
  const city_s& city = gCities.get(HexCityId(hex));
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (gGroundElements.get(city.factory[slot]).type != kClassPort) continue;
    if (city.fNum[slot] * (100 - std::min<int>(city.damage[slot], 99)) / 100 > 0) return true;
  }
  return false;
}

// The Axis when both sides have a task force there.
Side TaskForceSide(Hex hex) {
  for (Side side : kPlayingSides) {
    if (AnyUnitInHex(hex,
                     [side](UnitId id) { return gUnits[id].hq == kHqNavalTaskForce && gUnits[id].player == side; })) {
      return side;
    }
  }
  return kSideNone;
}

int FerryScore(Hex ferry, Side side) {
  return SumOverHexsides(ferry, [side](const Hexside& edge) {
    if (HexIsWater(edge.to)) return TaskForceSide(edge.to) == side ? 1 : 0;
    if (HexController(edge.to) != side) return 0;
    return HasWorkingPort(edge.to) ? 2 : 1;
  });
}

int AirCover(Hex hex, Side side) { return gHexes[hex].interdiction[side]; }

int StrengthInHex(Hex hex, Side side) {
  int strength = 0;
  for (UnitId unit : HexChain(hex)) {
    if (gUnits[unit].player == side) strength += UnitEffectiveCombatValue(unit, CombatRole::Defence);
  }
  return strength;
}

Side FerryController(Hex ferry) {
  for (const auto claim : {FerryScore, AirCover, StrengthInHex}) {
    const int axis = claim(ferry, kSideAxis);
    const int soviet = claim(ferry, kSideSoviet);
    if (axis != soviet) return axis > soviet ? kSideAxis : kSideSoviet;
  }
  return gGame.side;
}

bool IsSeaOrFerry(const hexData_s& data) { return data.terrain == kTerrainWater || data.terrain == kTerrainFerry; }

// Every water and ferry hex of the map, column by column.
std::vector<Hex> SweepForSeaHexes() {
  std::vector<Hex> hexes;
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      if (IsSeaOrFerry(gHexes(x, y))) hexes.push_back({x, y});
    }
  }
  return hexes;
}

// The hexes that were water or ferry at the last sweep. One that has since become land is passed over, so only a
// hex that has become water or ferry needs a new sweep.
constinit std::vector<Hex> gSeaHexes;
bool gSeaHexesKnown = false;

#ifdef QUORVANE_CHECKED
// Stops when a hex became water or ferry and nothing called NoteTerrainChanged.
void CheckAgainstSweep() {
  std::vector<Hex> still;
  for (Hex hex : gSeaHexes) {
    if (IsSeaOrFerry(gHexes[hex])) still.push_back(hex);
  }
  if (still != SweepForSeaHexes()) {
    std::fputs("The list of sea and ferry hexes is out of date: terrain changed without NoteTerrainChanged\n", stderr);
    std::abort();
  }
}
#endif

const std::vector<Hex>& SeaHexes() {
  if (!gSeaHexesKnown) {
    gSeaHexes = SweepForSeaHexes();
    gSeaHexesKnown = true;
  }
#ifdef QUORVANE_CHECKED
  CheckAgainstSweep();
#endif
  return gSeaHexes;
}

}  // namespace

void NoteTerrainChanged() { gSeaHexesKnown = false; }

void UpdateSeaControl(Side side) {
  for (Hex hex : SeaHexes()) {
    const hexData_s& data = gHexes[hex];
    hexControl_s& control = gHexControl[hex];
    if (data.terrain == kTerrainWater) {
      control.airValues.clear();
      control.owner = kSideNone;
      control.controller = static_cast<std::uint8_t>(SeaController(data, side));
    } else if (data.terrain == kTerrainFerry) {
      control.controller = control.owner = static_cast<std::uint8_t>(FerryController(hex));
    }
  }
}

}  // namespace qv
