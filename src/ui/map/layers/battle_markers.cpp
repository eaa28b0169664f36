// Where battles were fought, and where one is being fought.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/state/selection.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr float kSymbolScale = 0.8f;

// The Axis cells of the sheet of attacks; the Soviet ones follow them.
enum AttackLook {
  kPlainAttack = 0,
  kHasty = 2,
  kNaval = 4,
  kGroundStrike = 6,
  kAirRaid = 8,
  kAirlift = 10,
  kByEnemy = 12,
  kCityRaid = 14
};

Hex HexOf(const battleRecord_s& battle) { return {battle.x, battle.y}; }

// A record must pass the player's own filter for its result and, if a directive is chosen for the
// sites, belong to that directive. A concealed battle is shown to its attacker, and to the other
// side only when that side plays without fog of war.
bool IsSiteShown(const battleRecord_s& battle) {
  if (battle.IsFree() || !gGame.battleSiteFilter[gGame.side].get(battle.result)) return false;
  if (gBattleSiteDirective > 0 && battle.airDirective != gBattleSiteDirective) return false;
  return !battle.concealed || battle.attackerSide == gGame.side || !gGame.HasFogOfWar(gGame.side);
}

// Battles are linked through `group`, which holds the id of another record. If battle 7 is current
// and its group is 5, then 5, 7 and every record whose group is 5 or 7 belong to it.
bool BelongsToCurrentBattle(int id) {
  if (gCurrentBattle < 1) return false;
  // The test for a positive id matters: without it a current battle with group 0 would match every
  // other record with group 0.
  const auto joins = [id](int first) { return first > 0 && (id == first || gBattles[id].group == first); };
  return joins(gCurrentBattle) || joins(CurrentBattle().group);
}

void DrawSite(const MapPainter& map, const battleRecord_s& battle, int offset, Color color) {
  // Indexed by the battle result. All entries are even, because each look has a pair of cells and
  // the side adds 0 or 1: result 3 gives cell 6, or 7 for a Soviet attacker.
  constexpr Array<int, kBattleResultCount> kCellOfResult = {
      {0, 0, 0, 6, 0, 0, 8, 18, 14, 18, 10, 10, 12, 18, 2, 18, 16, 16}};
  // The remainder takes off the offset that an attacker side may carry, leaving the plain side to
  // compare.
  const int cell = kCellOfResult.get(battle.result) + (battle.attackerSide % kSurrenderSideOffset == kSideSoviet);
  map.ScaledImage(gHexSymbols.battleSites[map.size][cell], Shifted(map.Marker(HexOf(battle)), offset), kSymbolScale,
                  color);
}

void DrawSiteCount(const MapPainter& map, Hex hex, int count) {
  const Point centre = Shifted(map.Centre(hex), map.cell / 6);
  // Two digits need a slightly larger dot.
  map.Dot(centre, count < 10 ? 9 : 10, 0x88FFFFFF);
  map.CentredNumber(FONT_MEDIUM, 0x88000000, centre, count);
}

// Defenders of a battle being set up come first, whatever the map mode. One of them that is
// fighting, or is a city fort, is enough. With no target the result is a blank Hex, which
// DrawTargetMarker turns away by its x.
Hex TargetHex() {
  const auto isAttacked = [](UnitId id) { return gUnits.get(id).fighting || ToeOf(id).obClass == kToeClassCityFort; };
  if (std::ranges::any_of(gGame.battleDefenders.Ids(), isAttacked)) return gGame.battleDefenders.Position();
  if (gGame.mapMode == MapMode::AirTransport) return gGame.transportStack.target;
  return gGame.mapMode == MapMode::AirExecution ? HexOf(CurrentBattle()) : Hex{};
}

// The directive's type is read only during air execution; every other mode except air transport
// takes the look of a ground attack. A raid by the enemy has a single look, whatever its kind.
AttackLook LookOfTarget() {
  if (gGame.mapMode == MapMode::AirTransport) return kAirlift;
  if (gGame.mapMode != MapMode::AirExecution) return gGame.attackKind == AttackKind::Hasty ? kHasty : kPlainAttack;
  if (CurrentBattle().attackerSide == OtherSide(gGame.side)) return kByEnemy;
  switch (gAirTask.get(gSelectedAirDirective).type) {
    case kDirectiveNavalPatrol: return kNaval;
    case kDirectiveBombCity: return kCityRaid;
    case kDirectiveGroundAttack: return kGroundStrike;
    default: return kAirRaid;
  }
}

}  // namespace

void DrawBattleSites() {
  constexpr int kLargestOffset = 6;
  const MapPainter map;
  std::vector<int> shown;
  // Ids start at 1. The count is an exclusive limit, held within the size of the array.
  for (int id = 1; id < std::min<int>(gBattleCount, std::ssize(gBattles)); ++id) {
    if (IsSiteShown(gBattles[id]) && map.view.Contains(HexOf(gBattles[id]))) shown.push_back(id);
  }
  std::map<std::pair<int, int>, int> counts;
  // A hex not met before starts at 0, and the reference lets both drawing loops count as they
  // draw.
  const auto countAt = [&counts](int id) -> int& { return counts[{gBattles[id].x, gBattles[id].y}]; };

  // The battle on the combat screen stands out, over all the others.
  const bool dimmed = gCurrentBattle > 0;
  for (const int id : shown) {
    if (BelongsToCurrentBattle(id)) continue;
    // Sites on one hex fan out by 0, 2, 4 and then 6 pixels, with all later ones at 6. The count
    // goes up here even when the offset is not used.
    const int offset = std::min(2 * countAt(id)++, kLargestOffset);
    DrawSite(map, gBattles[id], dimmed || MapZoom() == kZoomFarthest ? 0 : offset, dimmed ? 0x77FFFFFF : kWhite);
  }
  // Drawn in a loop of its own so that it lies above the others. With no current battle nothing is
  // drawn here, as the first loop has taken every site.
  for (const int id : shown) {
    if (BelongsToCurrentBattle(id)) DrawSite(map, gBattles[id], countAt(id)++, kWhite);
  }
  if (dimmed || MapZoom() < kZoomMedium) return;
  // Once for every record on a hex, those that the filter leaves out included.
  for (int id = 1; id < std::min<int>(gBattleCount, std::ssize(gBattles)); ++id) {
    const Hex hex = HexOf(gBattles[id]);
    if (hex.x < 1 || !map.view.Contains(hex)) continue;
    // The number covers only the sites that were drawn, and a single one gets no dot. The dot is
    // translucent, so each further record on the hex paints it again and makes it denser.
    if (const auto count = counts.find({hex.x, hex.y}); count != counts.end() && count->second > 1) {
      DrawSiteCount(map, hex, count->second);
    }
  }
}

void DrawTargetMarker() {
  const Hex target = TargetHex();
  if (target.x < 1 || !IsPointInMapArea(target)) return;
  const MapPainter map;
  // Looks are two apart to leave room for the side: an airlift is cell 10 for the Axis and 11
  // otherwise.
  const int cell = LookOfTarget() + (gGame.attackSide != kSideAxis);
  map.ScaledImage(gHexSymbols.attacks[map.size][cell], Shifted(map.Corner(target), 6), kSymbolScale);
}

}  // namespace qv
