/*
 * Finds the front as an ordered run of hexes with a best-first search over gAIPathGrid, in which a
 * start value is spent step by step and the hex with the most left is expanded first. Each of the
 * three tracers supplies its own step costs, which are low along contact with the enemy; the
 * search stores what is left, and a climb along rising values turns that back into a path. The
 * main tracer hands over to the second when it cannot reach its end. A search and its climb share
 * the grid, so nothing may write to it between them.
 */
#include "game/ai/front/front_line_trace.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/hex_grid.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/terrain.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

// The budget of the main and the second tracer. Each step subtracts its cost, so ten steps at 2
// leave 31,980, and a hex that would take the value below 0 is not entered.
constexpr int kTraceStartValue = 32'000;
constexpr int kOpenListLimit = 8'000;
constexpr int kLongestTrace = 1'599;
constexpr int kClosed = -1;

// The game counter that, with both cities held, narrows the Soviet trace to the north; nothing sets it yet.
constexpr int kSovietNorthCounter = 0;

struct OpenCell {
  Hex hex;
  int value;
};

int Value(Hex hex) { return gAIPathGrid.get(hex).budget; }
void SetValue(Hex hex, int value) { gAIPathGrid(hex.x, hex.y).budget = value; }

// The open list kept in ascending order of value; the search takes its last cell.
class OpenList {
 public:
  explicit OpenList(Hex start) { cells_.push_back({start, Value(start)}); }
  bool empty() const { return cells_.empty(); }
  OpenCell TakeLast() {
    const OpenCell cell = cells_.back();
    cells_.pop_back();
    return cell;
  }
  // False when the cell's place would lie beyond the list's capacity.
  bool Insert(Hex hex, int value) {
    // An equal value goes behind those already in the list and is therefore taken before them.
    const auto place = std::upper_bound(cells_.begin(), cells_.end(), value,
                                        [](int wanted, const OpenCell& cell) { return wanted < cell.value; });
    // The limit is on the place, not on the length: with 8,000 cells in the list a value above
    // them all is refused, while a low one still goes in near the front.
    if (place - cells_.begin() >= kOpenListLimit) return false;
    cells_.insert(place, {hex, value});
    return true;
  }

 private:
  std::vector<OpenCell> cells_;
};

// What the map and the sides look like to the tracers.
struct TraceView {
  // The side is read when the view is made, so each trace makes its own view.
  Side side = gGame.side;
  Side enemy = OtherSide(gGame.side);
  const MapLimits& limits = gGame.mapLimits;

  static bool W(Hex h) { return HexIsWater(h); }
  static bool Land(Hex h) { return !HexIsWater(h); }
  static bool LandNear(Hex h) { return HasAdjacentLandHex(h); }
  static Side Ctrl(Hex h) { return HexController(h); }
  static int Nation(Hex h) { return gHexes[h].nation; }
  static int Terrain(Hex h) { return HexTerrain(h); }
  static int Mark(Hex h) { return gAIMarkGrid.get(h); }
  static bool NoGo(Hex h) { return gAINoGoCache.get(h); }
  // The side passed in is the one whose enemy is looked for. Hen(h, side) asks for enemy land
  // beside h, while Hen(h, enemy) asks for land of the tracing side itself.
  static bool Hen(Hex h, Side s) { return HasEnemyControlledLandNeighbour(h, s); }
  static bool Adj(Hex h, Side s) { return HexAdjacentToEnemyHex(h, s); }
  static bool Nb(Hex h) { return BordersNeutralOrUnusableHex(h); }
  static bool Br(Hex h) { return BordersAIRestrictedHex(h); }
  static bool Rst(Hex h) { return IsAIRestrictedHex(h); }
  static bool Nation7Or18(Hex h) { return Nation(h) == kNationBulgaria || Nation(h) == kNationYugoslavia; }

  bool Inside(Hex h) const { return limits.Contains(h.x, h.y); }
  bool OnEdgeRow(Hex h) const { return h.y == limits.north || h.y == limits.south - 1; }
  bool OnEdgeColumn(Hex h) const { return h.x == limits.west || h.x == limits.east - 1; }
  // Neutral control counts as well, since the test is for land that the side does not control.
  bool IsEnemyCrimea(Hex h) const {
    return Land(h) && Ctrl(h) != side && h.y < limits.south - 1 && IsCrimeaHex(h, true);
  }
};

// The rules of the main tracer for a step from `from` to `to`; the cost, or kClosed.
int MainStepCost(const TraceView& v, Hex from, Hex to, Hex start, Hex end) {
  // The rules are tried in order and the first match decides, so moving one changes what the later
  // ones see. Own land that touches enemy land costs 1 or 2; other own land, apart from no-go
  // hexes at 800, is closed unless it borders a restricted hex. This holds the path to the contact
  // line.
  const Side s = v.side;
  const Side e = v.enemy;
  const bool w = v.W(to);
  const bool land = !w;
  const Side ctrl = v.Ctrl(to);
  // The end is accepted ahead of the bounds and control tests, so it can be entered even where a
  // rule below would close it.
  if (to == end) return 1;
  if (to.y < 1 || to.y > 233 || to.x < 114 || (w && !v.LandNear(to))) return kClosed;
  if (ctrl == e && land && !HexBordersUnusableHex(to)) return kClosed;
  if (v.NoGo(to) && ctrl == s && land) return 800;
  if (s == kSideSoviet && ctrl == kSideNeutral && land && v.Hen(to, s) && to.x < 220) return 1;
  if (s == kSideSoviet && ctrl == kSideNeutral && land && HasAdjacentHexOf(to, s)) return 2;
  if (v.Mark(to) == 2 && ctrl == s && land && v.Hen(to, s)) return 1;
  if (ctrl == s && land && v.Hen(to, s)) return 2;
  if (ctrl == s && land && !v.Br(to)) return kClosed;
  if (s == kSideAxis) {
    if (land && (start.x >= v.limits.west - 1 || start.y >= v.limits.north - 1)) return 750;
    const bool ferry = v.Terrain(to) == kTerrainFerry;
    // For the Axis, water beside its own land but no enemy land is closed unless it is a ferry,
    // while other water that touches enemy land is open at 5.
    if (w && v.Hen(to, e) && !v.Hen(to, s) && !ferry) return kClosed;
    if (w && v.LandNear(to) && v.Hen(to, s) && !ferry) return 5;
    if (w && v.LandNear(to) && v.Hen(to, s) && ferry && v.Hen(to, e)) return 8;
    if (w && v.Nb(to)) return 50;
    if (ctrl == s && land && !v.Hen(to, s) && v.Br(to)) return 20;
    if (land && to.y > 0 && v.Nb(to)) return 6;
    if (ctrl == s && land && !v.Hen(to, s)) return kClosed;
    if (ctrl == s && v.Hen(to, s) && v.Nation7Or18(to)) return 4;
    if (v.Nation7Or18(to) || (w && v.Hen(to, s) && CountNeighboursControlledBy(to, s) < 1 && !v.Nb(to)) || to.y > 235 ||
        (land && ctrl == s && !v.Adj(to, s)) || (w && v.LandNear(to) && v.Hen(to, s))) {
      return kClosed;
    }
  }
  // Water beside the side's own land costs 6 and water beside enemy land 12; where both touch, the
  // earlier test gives 6.
  if (w && v.LandNear(to) && v.Hen(to, e)) return 6;
  if (w && v.LandNear(to) && v.Hen(to, s)) return 12;
  if (v.Terrain(to) == kTerrainFerry && v.Adj(to, s) && v.Hen(to, e)) return 9;
  if (v.OnEdgeRow(to) && w && v.W(from)) return 10;
  if (v.OnEdgeRow(to) || v.OnEdgeColumn(to)) return 30;
  if (!v.Inside(to) || v.NoGo(to) || v.IsEnemyCrimea(to) || (w && v.W(from) && !v.LandNear(to))) return kClosed;
  // The value -2 means that no rule here applied and the shared rules decide. It has to stay
  // different from kClosed and must not reach RunSearch, where subtracting a negative step would
  // raise the value.
  return -2;
}

// The rules that the main and the second tracer share after their own.
int SharedStepCost(const TraceView& v, Hex from, Hex to) {
  const Side s = v.side;
  const Side e = v.enemy;
  const bool w = v.W(to);
  const bool land = !w;
  const Side ctrl = v.Ctrl(to);
  const int nation = v.Nation(to);
  if (s == kSideSoviet && (nation == 62 || nation == 48) && (IsHexAtNationBorder(to) || IsCoastalHex(to))) return 9;
  if (s == kSideSoviet && land && ctrl == s && v.Nb(to)) return 10;
  // Own ground away from the line is open, but at a price that few paths can pay: four such steps
  // use 27,600 of 32,000, and a fifth is out of reach.
  if (ctrl == s && !v.Hen(to, s) && !v.Br(to) && !v.Nb(to)) return 6'900;
  if (land && ctrl == s && !v.Rst(to) && v.Br(to)) return 5;
  if (w && v.LandNear(to) && v.Adj(to, s)) return 10;
  if (to.y == v.limits.south - 1 && land && ctrl != s && !v.Rst(to)) return 5;
  if (land && ctrl != s && !v.Rst(to) && IsHexNearNation7Or18(to)) return 200;
  if (v.OnEdgeRow(to) && land && v.Land(from)) return 20;
  if (v.Mark(to) == 2 && ctrl == s && land) return 1;
  if (ctrl == s && land && v.Adj(to, s)) return 4;
  if (s == kSideAxis && v.Adj(to, s) && IsHexNation18(to)) return 5;
  if (s == kSideSoviet && v.Adj(to, e) && IsHexNation18(to)) return 20;
  if (IsHexNation18(to) && IsHexAtNationBorder(to)) return 200;
  // North of row 125 a hex still undecided here is passable at 400; the closing tests below apply
  // from row 125 on.
  if (to.y < 125) return 400;
  const bool ferry = v.Terrain(to) == kTerrainFerry;
  // FormFrontLine sets gAIMotorizedAllowance to -1 or 4 for its passes. Either value, like any
  // other than 0, closes enemy land that does not border a neutral or unusable hex.
  if ((land && v.Rst(to)) || (ferry && to.y > 280) || (ferry && !v.Adj(to, e)) ||
      (s == kSideAxis && v.W(from) && w && HasNavalTaskForceNear(to, e)) ||
      (land && ctrl == e && gAIMotorizedAllowance != 0 && !v.Nb(to))) {
    return kClosed;
  }
  if (CountNeighboursControlledBy(to, s) < 2) return 199;
  if (v.Mark(to) == 2) return 1;
  if (to.x == v.limits.west) return 4;
  return kClosed;
}

int MainTracerCost(const TraceView& v, Hex from, Hex to, Hex start, Hex end) {
  const int own = MainStepCost(v, from, to, start, end);
  return own != -2 ? own : SharedStepCost(v, from, to);
}

// For the Soviet side, own interior land that the main tracer closes falls through to the shared
// rules and costs 6,900 there, so this tracer can bridge a gap in the contact line.
int AltTracerCost(const TraceView& v, Hex from, Hex to, Hex end) {
  const Side s = v.side;
  const Side e = v.enemy;
  const bool w = v.W(to);
  const bool land = !w;
  const Side ctrl = v.Ctrl(to);
  if (to == end) return 1;
  if (s == kSideSoviet && ctrl == kSideNeutral && land && v.Hen(to, s) && to.x < 220) return 1;
  if (s == kSideSoviet && ctrl == kSideNeutral && land && HasAdjacentHexOf(to, s)) return 2;
  if (v.Mark(to) == 2 && ctrl == s && land && v.Hen(to, s)) return 1;
  if (s == kSideAxis) {
    if (w && v.LandNear(to) && (CountNeighboursControlledBy(to, s) > 0 || v.Nb(to))) return 5;
    // Own land that borders a restricted hex without touching the enemy costs 200 west of column
    // 135 and 20 elsewhere, so the narrower test has to come first.
    if (to.x < 135 && ctrl == s && land && !v.Adj(to, s) && v.Br(to)) return 200;
    if (ctrl == s && land && !v.Adj(to, s) && v.Br(to)) return 20;
    if (v.Hen(to, s) && v.Nation7Or18(to)) return 4;
    if (v.Nation7Or18(to) || (w && v.Hen(to, s) && CountNeighboursControlledBy(to, s) < 1 && !v.Nb(to)) || to.y > 235 ||
        (land && ctrl == s && !v.Adj(to, s)) || (w && v.LandNear(to) && v.Hen(to, s))) {
      return kClosed;
    }
    if (land && v.Nb(to)) return 50;
  }
  if (w && v.LandNear(to) && v.Hen(to, e)) return 6;
  if (w && v.LandNear(to) && v.Hen(to, s)) return 12;
  if (v.Terrain(to) == kTerrainFerry && v.Adj(to, s) && v.Hen(to, e)) return 9;
  if (v.OnEdgeRow(to) && w && v.W(from)) return 10;
  if (v.OnEdgeRow(to) || v.OnEdgeColumn(to)) return 30;
  if (!v.Inside(to) || v.NoGo(to) || v.IsEnemyCrimea(to) || (w && v.W(from) && !v.LandNear(to))) return kClosed;
  return SharedStepCost(v, from, to);
}

int CrimeaTracerCost(const TraceView& v, Hex from, Hex to, Hex end) {
  const Side s = v.side;
  const Side e = v.enemy;
  const bool w = v.W(to);
  const bool land = !w;
  const Side ctrl = v.Ctrl(to);
  const auto heldBy = [](Hex h, Side side) { return gHexes.contains(h) && HexController(h) == side; };
  if (to == end) return 1;
  if (ctrl == kSideNeutral && land && v.Adj(to, s) && to.x < 220) return 1;
  if (!v.Inside(to) || to.y <= 9 || v.NoGo(to) || v.IsEnemyCrimea(to)) return kClosed;
  if (v.OnEdgeRow(to) && w && v.W(from)) return 10;
  // Each of these two hexes is open just while the side holds a given neighbour: (251, 202) needs
  // (250, 202) for the Axis and (252, 202) for the Soviet side. Passing the test sets no price;
  // the rules below still do.
  if (to == Hex{251, 202} && !heldBy(s == kSideAxis ? Hex{250, 202} : Hex{252, 202}, s)) return kClosed;
  if (to == Hex{226, 199} && !heldBy(s == kSideAxis ? Hex{225, 199} : Hex{227, 199}, s)) return kClosed;
  if (to == Hex{208, 255} && s == kSideAxis) return kClosed;
  if (land && ctrl == s && !v.Rst(to) && v.Br(to)) return 5;
  if (w && v.LandNear(to) && v.Adj(to, s)) return 10;
  if (to.y == v.limits.south - 1 && land && ctrl != s && !v.Rst(to)) return 5;
  if (land && ctrl != s && !v.Rst(to) && v.Br(to)) return 20;
  if (v.OnEdgeRow(to) && land && v.Land(from)) return 20;
  if (v.Mark(to) == 2 && ctrl == s && land) return 1;
  if (ctrl == s && land && v.Adj(to, s)) return 4;
  if (s == kSideAxis && v.Adj(to, s) && IsHexNation18(to)) return 5;
  if (s == kSideSoviet && v.Adj(to, e) && IsHexNation18(to)) return 50;
  if (land && ctrl == s && !v.Rst(to) && !v.Br(to)) {
    for (int direction = 0; direction < kHexDirections; ++direction) {
      const Hex next = HexNeighbor(to, direction);
      if (gHexes.contains(next) && IsHexOnMap(next) && !HexIsWater(next) && HexController(next) == e &&
          gSupplyTrace.get(next) < 1) {
        return 400;
      }
    }
  }
  if (IsHexNation18(to) && IsHexAtNationBorder(to)) return 200;
  const bool ferry = v.Terrain(to) == kTerrainFerry;
  if ((land && v.Rst(to)) || (ferry && to.y > 280) || (ferry && !v.Adj(to, e)) ||
      (s == kSideAxis && v.W(from) && w && HasNavalTaskForceNear(to, e)) ||
      (land && ctrl == e && gAIMotorizedAllowance != 0 && !v.Nb(to)) || (w && v.W(from) && !v.LandNear(to))) {
    return kClosed;
  }
  // Water that gets this far costs 10 on a map whose south limit is above 350. Elsewhere it costs
  // 1,250, and 25 such steps use 31,250.
  if (w && v.limits.south > 350 && v.LandNear(to)) return 10;
  if (w) return 1'250;
  if (CountNeighboursControlledBy(to, s) < 2) return 199;
  if (v.Mark(to) == 2) return 1;
  if (to.x == v.limits.west) return 4;
  if (ctrl == s && HasAdjacentEnemyTracedHex(to, s)) return 2;
  if (ctrl == s && HexInEnemyZoc(to, s)) return 3;
  if (ctrl == s && v.Adj(to, s)) return 3;
  if (ctrl != s && !v.Rst(to) && v.Br(to)) return 5;
  // Stepping back from contact costs 600, as the hex being left must touch the enemy; each further
  // step that falls to the next rule costs 6,900. Three hexes in a row behind the line thus take
  // 14,400.
  if (ctrl == s && v.Adj(from, s)) return 600;
  if (ctrl == s) return 6'900;
  if (s == kSideAxis && v.Nation7Or18(to)) return 5;
  return kClosed;
}

// Water and unrestricted land are never refused; restricted land is refused unless its nation is
// in the list.
bool RefusesRestrictedLand(Hex hex, std::initializer_list<int> openNations) {
  if (HexIsWater(hex) || !IsAIRestrictedHex(hex)) return false;
  return std::ranges::find(openNations, gHexes[hex].nation) == openNations.end();
}

void ClearPathValues() { gAIPathGrid.clear(); }

struct SearchResult {
  bool reachedEnd = false;
  bool overflow = false;
  bool reachedAny = false;
  std::optional<Hex> remembered;
};

// The best-first skeleton: from the start with its value, each neighbour valued by `cost`; `onStore` sees each stored
// value and the step cost.
template <class Cost, class MayStore, class OnStore>
SearchResult RunSearch(Hex start, Hex end, int startValue, Cost cost, MayStore mayStore, OnStore onStore) {
  ClearPathValues();
  // The start's value must be stored before the open list is made, because its constructor reads
  // the value from the grid.
  SetValue(start, startValue);
  OpenList open(start);
  SearchResult result;
  while (!open.empty()) {
    const OpenCell cell = open.TakeLast();
    for (int direction = 0; direction < kHexDirections; ++direction) {
      const Hex next = HexNeighbor(cell.hex, direction);
      if (!gHexes.contains(next) || !gAIPathGrid.contains(next)) continue;
      const int step = cost(cell.hex, next);
      if (step == kClosed) continue;
      const int value = cell.value - step;
      // A hex is stored again when a better route reaches it, and its older entry stays in the
      // open list. That entry changes nothing: steps cost 1 or more, so the better entry is taken
      // earlier and has already given the neighbours higher values.
      if (value < 0 || value <= Value(next) || !mayStore(next)) continue;
      SetValue(next, value);
      result.reachedAny = true;
      onStore(next, step, result);
      // Stopping at the first touch still gives the best path, because entering the end costs 1
      // from each neighbour and cells are taken in falling order of value.
      if (next == end) {
        result.reachedEnd = true;
        return result;
      }
      if (!open.Insert(next, value)) {
        result.overflow = true;
        return result;
      }
    }
  }
  return result;
}

// Climbs from `from` back to the start along rising values, appending each hex. `takes` says which neighbours may be
// the next; the main tracer climbs to a value not below the hex's, the others to one above it or to water of the same
// value. The start is taken whenever it is a neighbour, and among equal values the later direction wins. The count, or
// `tooLong` past 1,599 hexes or when the climb is stuck.
template <class Takes>
int ClimbBack(Hex from, Hex start, TracedHexes& hexes, bool appendStart, bool aboveOrWater, int tooLong, Takes takes) {
  // The list runs from the far end back towards the start. When the climb fails it keeps the part
  // gathered so far, so a caller has to check the result before using the hexes.
  hexes.clear();
  Hex at = from;
  while (at != start) {
    hexes.push_back(at);
    // At most 1,599 hexes are climbed; with the start appended the longest result is 1,600.
    if (static_cast<int>(hexes.size()) > kLongestTrace) return tooLong;
    const int here = Value(at);
    std::optional<Hex> next;
    int best = 0;
    for (int direction = 0; direction < kHexDirections; ++direction) {
      const Hex around = HexNeighbor(at, direction);
      if (!gHexes.contains(around) || !gAIPathGrid.contains(around)) continue;
      if (around == start) {
        next = around;
        break;
      }
      if (!takes(around)) continue;
      const int value = Value(around);
      const bool rises = aboveOrWater ? value > here || (value == here && HexIsWater(around)) : value >= here;
      if (rises && (!next || value >= best)) {
        next = around;
        best = value;
      }
    }
    if (!next) return tooLong;
    at = *next;
  }
  if (appendStart) hexes.push_back(start);
  return static_cast<int>(hexes.size());
}

bool ContainsHex(const MapLimits& limits, Hex hex) {
  return limits.west <= hex.x && hex.x < limits.east && limits.north <= hex.y && hex.y < limits.south;
}

// The two ends from FindTraceEndHex: the start the one farther south (the first on a tie).
std::pair<Hex, Hex> EndsFromTheMap() {
  // A reference of (-1, -1) means none. The first end then serves as the reference for the second,
  // so that distance from it counts.
  const Hex first = FindTraceEndHex({-1, -1});
  const Hex second = FindTraceEndHex(first);
  return second.y > first.y ? std::pair{second, first} : std::pair{first, second};
}

bool Owns(CityId city, Side side) { return gCities.get(city).player == side; }

}  // namespace

int TraceFrontLineHexes(TracedHexes& hexes) {
  const TraceView view;
  const Side side = view.side;
  if (side == kSideAxis && Owns(1511, kSideAxis) && Owns(1467, view.enemy)) return TraceFrontLineHexesAlt(hexes);
  Hex start{356, 208};
  Hex end{230, 1};
  const MapLimits& limits = view.limits;
  // For the end (230, 1) just the west and north limits need a test: the start's 356 and 208 are
  // larger than 230 and 1, so the east and south limits follow.
  const bool defaultEnds = limits.west <= 356 && 356 < limits.east && limits.north <= 208 && 208 < limits.south &&
                           limits.west <= 230 && limits.north <= 1;
  if (!defaultEnds) std::tie(start, end) = EndsFromTheMap();
  if (side == kSideSoviet && Owns(1467, kSideSoviet) && Owns(2468, kSideSoviet) && kSovietNorthCounter > 0) {
    end = {193, 102};
  }
  const SearchResult search = RunSearch(
      start, end, kTraceStartValue, [&](Hex from, Hex to) { return MainTracerCost(view, from, to, start, end); },
      [](Hex) { return true; }, [](Hex, int, SearchResult&) {});
  // An overflow is reported as it is, while a search that runs dry short of the end is repeated by
  // the second tracer with its own ends and costs.
  if (search.overflow) return kTraceOverflow;
  if (!search.reachedEnd) return TraceFrontLineHexesAlt(hexes);
  return ClimbBack(end, start, hexes, true, false, kTraceTooLong, [](Hex) { return true; });
}

int TraceFrontLineHexesAlt(TracedHexes& hexes) {
  const TraceView view;
  const bool axis = view.side == kSideAxis;
  Hex start = axis ? Hex{216, 227} : Hex{356, 208};
  Hex end = axis ? Hex{130, 160} : Hex{229, 1};
  // If either fixed end lies outside the limits, both are replaced, so a fixed end is not paired
  // with a found one.
  if (!ContainsHex(view.limits, start) || !ContainsHex(view.limits, end)) std::tie(start, end) = EndsFromTheMap();
  int nearest = 9'999;
  const SearchResult search = RunSearch(
      start, end, kTraceStartValue, [&](Hex from, Hex to) { return AltTracerCost(view, from, to, end); },
      [](Hex hex) {
        return !RefusesRestrictedLand(hex, {45, 62, 48, kNationFinland});
      },
      [&](Hex hex, int step, SearchResult& result) {
        const int steps = MapHexSteps(hex, end);
        // Remembers the hex nearest the end for use in a partial line. Coastal water entered for
        // less than 100 takes over even when it is farther away, and resets the distance: with 12
        // as the nearest so far, such a hex at 15 is remembered, and a land hex at 14 then
        // replaces it.
        if (steps < nearest || (HexIsWater(hex) && HasAdjacentLandHex(hex) && step < 100)) {
          result.remembered = hex;
          nearest = steps;
        }
      });
  if (search.overflow) return kTraceOverflow;
  const auto takes = [](Hex hex) {
    const int nation = gHexes[hex].nation;
    return HexIsWater(hex) || !IsAIRestrictedHex(hex) || BordersNeutralOrUnusableHex(hex) || nation == 48 ||
           nation == 62 || nation == kNationBulgaria || nation == kNationYugoslavia;
  };
  if (search.reachedEnd) return ClimbBack(end, start, hexes, true, true, kTraceOverflow, takes);
  // An end out of reach still gives a line, climbed from the remembered hex. In this tracer
  // kTraceOverflow also stands for a search that stored nothing and for a climb that is stuck or
  // too long.
  if (!search.remembered) return kTraceOverflow;
  return ClimbBack(*search.remembered, start, hexes, true, true, kTraceOverflow, takes);
}

// The caller chooses the ends and the start value, which decides how far the search can go. Equal
// ends give 0 and an empty list. Unlike the other two tracers, this one leaves the start out of
// the result.
int TraceCrimeaFrontHexes(Hex start, Hex end, TracedHexes& hexes, int startValue) {
  hexes.clear();
  if (start == end) return 0;
  const TraceView view;
  int nearest = 9'999;
  const SearchResult search = RunSearch(
      start, end, startValue, [&](Hex from, Hex to) { return CrimeaTracerCost(view, from, to, end); },
      [](Hex hex) {
        return !RefusesRestrictedLand(hex, {45, 48, kNationFinland});
      },
      [&](Hex hex, int, SearchResult& result) {
        if (const int steps = MapHexSteps(hex, end); steps < nearest) {
          result.remembered = hex;
          nearest = steps;
        }
      });
  if (search.overflow) return kTraceOverflow;
  const auto takes = [](Hex hex) { return HexIsWater(hex) || !IsAIRestrictedHex(hex); };
  if (search.reachedEnd) return ClimbBack(end, start, hexes, false, true, kTraceTooLong, takes);
  // Nothing could be stored beyond the start, so there is no partial line to climb either.
  if (!search.reachedAny || !search.remembered) return kTraceNotReached;
  return ClimbBack(*search.remembered, start, hexes, false, true, kTraceTooLong, takes);
}

// A hex qualifies by contact with enemy land at the sea or at a neutral or unusable border or,
// when gAIPosture is below 1, by a no-go neighbour in the same kind of place. Both ways need own,
// traced land that is not itself no-go.
bool IsTraceEndCandidate(Hex hex, Side side) {
  if (HexController(hex) != side || !IsHexTraced(hex) || HexIsWater(hex) || gAINoGoCache.get(hex)) return false;
  const bool bySea = GetHexSeaZone(hex) > 0;
  if (HasEnemyControlledLandNeighbour(hex, side) && !IsNeutralOrUnusableHex(hex) &&
      (bySea || BordersNeutralOrUnusableHex(hex))) {
    return true;
  }
  if (gAIPosture >= 1) return false;
  bool nearNoGo = false;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    nearNoGo = nearNoGo || (gHexes.contains(next) && gAINoGoCache.get(next));
  }
  return nearNoGo && ((!IsNeutralOrUnusableHex(hex) && BordersNeutralOrUnusableHex(hex)) || bySea);
}

// Ranks hexes by class: 5 for own land in contact on the map's edge, 4 for an end candidate
// inside, 2 for edge water beside own land and 1 for edge water beside a restricted hex. Without a
// reference the first hex of the highest class wins, scanning columns from the west; with one, the
// inside candidates compete by distance from it. When nothing fits, the result is (-1, -1).
Hex FindTraceEndHex(Hex reference) {
  const TraceView view;
  const MapLimits& limits = view.limits;
  Hex best{-1, -1};
  int bestClass = 0;
  int bestDistance = 0;
  for (int x = limits.west; x < limits.east; ++x) {
    for (int y = limits.north; y < limits.south; ++y) {
      const Hex hex{x, y};
      const bool edge = view.OnEdgeRow(hex) || view.OnEdgeColumn(hex);
      // The reference is sent through this branch even when it lies on the edge. Its distance to
      // itself is 0, which does not exceed bestDistance, so the second end cannot be the same hex
      // as the first.
      if (!edge || hex == reference) {
        const int distance = MapHexSteps(hex, reference);
        if ((bestClass < 4 || reference.x > 0) && IsTraceEndCandidate(hex, view.side) &&
            (reference.x < 1 || distance > bestDistance)) {
          best = hex;
          bestClass = 4;
          bestDistance = distance;
        }
        continue;
      }
      const bool water = HexIsWater(hex);
      if (bestClass < 5 && HexController(hex) == view.side && !water && view.Hen(hex, view.side)) {
        best = hex;
        bestClass = 5;
      } else if (bestClass < 2 && water && view.Hen(hex, view.enemy)) {
        best = hex;
        bestClass = 2;
      } else if (bestClass == 0 && water && view.Br(hex)) {
        best = hex;
        bestClass = 1;
      }
    }
  }
  return best;
}

}  // namespace qv
