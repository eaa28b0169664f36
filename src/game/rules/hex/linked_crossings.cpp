#include "game/rules/hex/linked_crossings.h"

#include <algorithm>
#include <cstdint>

#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

struct LinkedCrossing {
  Hex firstEnd;
  Hex secondEnd;
  Hex shores[9];  // the hexes that must be held; unused places are (0, 0)
};

// clang-format off
constexpr LinkedCrossing kCrossings[] = {
    {{73, 228}, {73, 226}, {{72, 227}, {73, 227}}},
    {{71, 208}, {68, 207}, {{69, 207}, {69, 208}, {69, 209}, {70, 208}, {70, 209}}},
    {{75, 158}, {72, 158}, {{71, 159}, {72, 159}, {73, 159}, {74, 159}, {72, 160}, {73, 160}, {74, 160}, {72, 158},
                            {74, 158}}},
    {{82, 176}, {84, 177}, {{84, 176}, {83, 176}, {83, 177}, {82, 177}}},
    {{73, 219}, {72, 218}, {{73, 218}, {72, 219}}},
    {{100, 181}, {98, 179}, {{97, 178}, {98, 178}, {99, 178}, {99, 179}, {97, 180}, {98, 180}, {99, 180}, {100, 180},
                             {99, 181}}},
    {{101, 175}, {99, 175}, {{100, 175}, {100, 176}, {101, 176}}},
    {{103, 172}, {101, 171}, {{102, 171}, {102, 172}}},
    {{143, 164}, {143, 159}, {{143, 160}, {144, 160}, {143, 161}}},
    {{127, 161}, {128, 159}, {{128, 160}, {129, 160}, {128, 161}}},
    {{124, 163}, {121, 161}, {{122, 161}, {122, 162}, {123, 162}, {124, 162}, {122, 163}, {123, 163}}},
    {{120, 167}, {118, 163}, {{118, 164}, {119, 164}, {118, 165}, {119, 165}, {118, 166}, {119, 166}, {120, 166},
                              {118, 167}, {119, 167}}},
    {{297, 166}, {297, 168}, {{296, 167}, {297, 167}}},
    {{230, 198}, {229, 198}, {{228, 199}, {230, 199}, {230, 200}}},
};
// clang-format on

// Each end of a crossing holds its number in the table, from 1: positive at the first end, negative at the second. The
// floods ask about every hex at sea they spread from, and nearly none of them is an end.
constexpr MapGrid<std::int8_t> NumberCrossingEnds() {
  MapGrid<std::int8_t> ends{};
  const auto mark = [&ends](Hex end, int number) {
    std::int8_t& cell = ends.cells[end.x * MapGrid<std::int8_t>::rows() + end.y];
    if (cell != 0) throw "a hex is the end of two crossings";
    cell = static_cast<std::int8_t>(number);
  };
  for (int number = 1; const LinkedCrossing& crossing : kCrossings) {
    mark(crossing.firstEnd, number);
    mark(crossing.secondEnd, -number);
    ++number;
  }
  return ends;
}
constexpr MapGrid<std::int8_t> kCrossingEnds = NumberCrossingEnds();

const LinkedCrossing* CrossingAt(Hex hex, bool secondEnd) {
  const int mark = kCrossingEnds.get(hex) * (secondEnd ? -1 : 1);
  return mark > 0 ? &kCrossings[mark - 1] : nullptr;
}

bool IsOpenTo(const LinkedCrossing& crossing, Side side) {
  const auto isHeld = [side](Hex hex) { return hex == Hex{} || HexController(hex) == side; };
  return isHeld(crossing.firstEnd) && std::ranges::all_of(crossing.shores, isHeld);
}

// The first end's cached sea zone is forgotten with the zone it was taken from. Written only on a change, since the
// supply flood asks for crossings beside the main thread.
void ShareSeaZone(const LinkedCrossing& crossing) {
  hexData_s& firstEnd = gHexes[crossing.firstEnd];
  const std::int16_t zone = gHexes[crossing.secondEnd].seaZone;
  if (firstEnd.seaZone == zone) return;
  firstEnd.seaZone = zone;
  firstEnd.coastSeaZone = 0;
}

}  // namespace

Hex LinkedCrossingEnd(Hex hex, bool fromSecondEnd) { return LinkedCrossingEnd(hex, fromSecondEnd, gGame.side); }

Hex LinkedCrossingEnd(Hex hex, bool fromSecondEnd, Side side) {
  const LinkedCrossing* crossing = CrossingAt(hex, fromSecondEnd);
  if (crossing == nullptr || !IsOpenTo(*crossing, side)) return {};
  if (fromSecondEnd) return crossing->firstEnd;
  ShareSeaZone(*crossing);
  return crossing->secondEnd;
}

void SetLinkedCrossingSeaZones() {
  for (const LinkedCrossing& crossing : kCrossings) {
    ShareSeaZone(crossing);
    // A scenario is traced, and so caches its coasts, before the crossings first share their zones.
    gHexes[crossing.firstEnd].coastSeaZone = 0;
  }
}

bool CrossingsShareTheirSeaZones() {
  return std::ranges::all_of(kCrossings, [](const LinkedCrossing& crossing) {
    return gHexes[crossing.firstEnd].seaZone == gHexes[crossing.secondEnd].seaZone;
  });
}

bool HasTracedFriendlyWaterNeighbour(Hex hex, Side side) {
  const Hex farEnd = LinkedCrossingEnd(hex, false);
  return AnyHexside(farEnd.x > 0 ? farEnd : hex, [side](const Hexside& edge) {
    return HexIsWater(edge.to) && IsHexTraced(edge.to) && HexController(edge.to) != OtherSide(side);
  });
}

}  // namespace qv
