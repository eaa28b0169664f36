// The game record, and the part of the map that is played on.

#include <algorithm>

#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "scenario/database/cells.h"
#include "scenario/map/layers.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

// ApplySettings stores one more than the number of turns, so lastTurn is at most 250.
constexpr int kMostTurns = 249;
constexpr int kAxisAlliesUsage = 3;  // their entry in productionUsage

// A ray to the east crosses the edge an odd number of times from inside.
bool IsInside(const std::vector<Hex>& outline, Hex hex) {
  // Starting from the last corner brings in the edge that closes the outline. The outline must not
  // be empty.
  bool inside = false;
  Hex from = outline.back();
  for (const Hex to : outline) {
    // The edge counts only if its ends lie on different sides of the hex's row. A corner shared by
    // two edges is therefore not counted twice in passing, and a level edge is skipped, which
    // keeps the division below from dividing by zero.
    if ((from.y > hex.y) != (to.y > hex.y)) {
      // Where the edge meets the hex's row. For an edge from 10,0 to 20,10 and the hex 12,5 this
      // is 10 + 5 * 10 / 10 = 15, and as 12 is less than 15 the ray crosses it. The 1.0 keeps the
      // fraction, which integers would drop.
      const double crossing = from.x + 1.0 * (hex.y - from.y) * (to.x - from.x) / (to.y - from.y);
      if (hex.x < crossing) inside = !inside;
    }
    from = to;
  }
  return inside;
}

// The limits are only the rectangle around the outline, so each hex is also marked by itself. With
// corners 10,10, 30,10 and 10,30 the limits run from 10 to 30 both ways, yet 28,28 is unusable.
// Hexes whose region belongs to a theater box are unusable even inside the outline.
void LimitMap(const Row& row) {
  std::vector<Hex> outline;
  for (const std::string& corner : row.List("outline", ' ')) outline.push_back(ParseHex(corner, row.place()));
  if (outline.size() < 3) row.Fail("an outline needs three corners");

  MapLimits& limits = gGame.mapLimits;
  limits.west = std::ranges::min(outline, {}, &Hex::x).x;
  limits.north = std::ranges::min(outline, {}, &Hex::y).y;
  limits.east = std::ranges::max(outline, {}, &Hex::x).x;
  limits.south = std::ranges::max(outline, {}, &Hex::y).y;
  ForEachMapHex([&](Hex hex) {
    gHexes[hex].unusable = !IsInside(outline, hex) || gMapRegions.get(gHexes[hex].region).theaterBox != 0;
  });
}

// The starting side is set along with the side to move, because SetVictoryConditions later reads
// it for short scenarios.
void OpenFirstTurn(Date date) {
  gGame.year = date.year;
  gGame.month = date.month;
  gGame.day = date.day;
  gGame.turn = 1;
  gGame.side = gGame.startingSide = kSideAxis;
  gGame.mapMode = MapMode::AirPlanning;
}

// The menu's options replace these when a game starts, but the rules that ready the units divide by them.
void SetNormalOptions() {
  gGame.SharedOptions().difficulty = kDifficultyNormal;
  for (Side side : kPlayingSides) {
    PlayerOptions& options = gGame.options[side];
    options.logisticsLevel = options.moraleLevel = options.fortBuildLevel = kNormalLevel;
    options.transportLevel = options.adminLevel = kNormalLevel;
  }
}

}  // namespace

void ApplySettings(const Scenario& scenario) {
  static const NameIndex kinds("kind of game", {{"short", static_cast<int>(VictoryConditionType::ShortScenario)},
                                                {"campaign", static_cast<int>(VictoryConditionType::Campaign)}});
  const Row& row = scenario.settings;
  // Storing by way of a FixedText of the same size applies its checks: a name that is too long or
  // has a letter outside Latin-1 fails at its row instead of being cut.
  FixedText<sizeof gGame.scenarioName> name{};
  row.Store("name", name);
  std::ranges::copy(name.chars, gGame.scenarioName);
  gGame.expansion = Expansion::ThisGame;
  gGame.keepOutlyingCities = true;
  gGame.victoryConditionType = static_cast<VictoryConditionType>(row.Id("kind", kinds));
  gGame.partisanAttacks = gGame.IsCampaign();
  // A scenario of 10 turns gets 11 here.
  gGame.lastTurn = row.Int("turns", 1, kMostTurns) + 1;
  for (int producer : {kSideAxis, kSideSoviet, kAxisAlliesUsage}) {
    gGame.productionUsage[producer] = row.Int("production", 1, 100);
  }
  // The Axis number comes first, then the Soviet one. Each is both the opening stock and the rate.
  const std::vector<int> admin = NumbersAt(row, "admin", 2, 0, 500);
  for (Side side : kPlayingSides) {
    gGame.adminPoints[side] = gGame.adminRate[side] = admin[side - kSideAxis];
    gGame.groundSupport[side] = true;
  }
  OpenFirstTurn(row.DateAt("start"));
  SetNormalOptions();
  LimitMap(row);
}

}  // namespace qv
