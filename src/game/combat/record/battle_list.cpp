// The list of battle records: making them, and dropping the old ones.
#include <algorithm>
#include <utility>

#include "game/combat/record/battle_counts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_counts.h"
#include "game/text/names.h"

namespace qv {

std::vector<battleRecord_s> gBattles;
int gBattleCount = 0;
int gCurrentBattle = 0;

namespace {

constexpr int kFirstBattle = 1;

constexpr std::u16string_view kResultNames[kBattleResultCount] = {
    u"Held ",    u"Retreated ", u"Shattered ",  u"Surrender ", u"Routed ",     u"Scouted",
    u"Observed", u"AF Bombed",  u"City Bombed", u"Gnd Bombed", u"AirT Troops", u"Supplies",
    u"Partisan", u"Interdict",  u"Air Combat",  u"Rail Attk",  u"Naval Attk",  u"Ferry Attck",
};

int ListLength() { return static_cast<int>(gBattles.size()); }

bool IsInList(int index) { return index >= 0 && index < ListLength(); }

// The statistics follow, whatever their length was.
void ResizeList(int count) {
  battleStats_s blank;
  ResetBattleStats(blank);
  // Entries below the new length keep their contents; only added ones are blank.
  gBattles.resize(count);
  gBattleStats.resize(count, blank);
  gBattleCount = count;
}

void ClearBattle(int index) {
  ClearBattleRecord(gBattles[index]);
  ResetBattleStats(gBattleStats[index]);
}

// Naval attacks, and the air combats that go with them or stand alone, may outlast a logistics phase.
bool IsKeptForNow(const battleRecord_s& battle) {
  const bool naval = battle.result == kBattleNavalAttack;
  // The parent is read as the list stands now. One that was cleared earlier in the same pass has
  // the result Held and no longer counts as naval.
  const bool navalParent = IsInList(battle.group) && gBattles[battle.group].result == kBattleNavalAttack;
  const bool airCombat = battle.result == kBattleAirCombat && (battle.group == 0 || navalParent);
  if (!(naval || airCombat) || !IsPlayingSide(battle.attackerSide)) return false;
  // A Soviet naval attack of turn 5 is kept while the turn is 5, one by the other side while it is
  // 6. For air combats the sides swap, because the attacker there is the interceptor.
  const bool keptInItsOwnTurn = naval == (battle.attackerSide == kSideSoviet);
  return gGame.turn == battle.turn + (keptInItsOwnTurn ? 0 : 1);
}

// The attacker of an air combat is the side that intercepted, so the record goes with the other side's turn.
bool BelongsToTurnOf(const battleRecord_s& battle, Side side) {
  const Side attacker = battle.result == kBattleAirCombat ? OtherSide(side) : side;
  // A surrender goes with the turn of the side that gave up: for side 1 its record holds 11.
  return battle.attackerSide == attacker || battle.attackerSide == attacker + kSurrenderSideOffset;
}

}  // namespace

// The reference points into gBattles, so it must be fetched again after anything that resizes the
// list.
battleRecord_s& CurrentBattle() {
  return IsInList(gCurrentBattle) ? gBattles[gCurrentBattle] : detail::Scratch<battleRecord_s>();
}

// Takes the first free slot from 1 on, or lengthens the list by one. The record stays free until
// its x is set, so a second call before that returns the same index.
int AllocateBattleRecord() {
  if (ListLength() <= kFirstBattle) gBattles.clear();
  int index = kFirstBattle;
  while (index < ListLength() && !gBattles[index].IsFree()) ++index;
  if (index >= kMaxBattles) index = kFirstBattle;
  ResizeList(std::max(ListLength(), index + 1));
  ClearBattle(index);
  return index;
}

void ClearBattleRecord(battleRecord_s& record) { record = {}; }

void ClearPlayerBattles(Side side) {
  // Evens out the length of the statistics first, because ClearBattle indexes both lists.
  ResizeList(ListLength());
  for (int index : IdRange(0, ListLength())) {
    if (!IsKeptForNow(gBattles[index]) && BelongsToTurnOf(gBattles[index], side)) ClearBattle(index);
  }
  RemoveFreeBattleRecords();
}

void RemoveFreeBattleRecords() {
  ResizeList(ListLength());
  std::vector<int> newIndex(gBattles.size(), 0);
  // Record 0 stays although it is free; an empty list stays empty.
  int kept = std::min(kFirstBattle, ListLength());
  for (int index : IdRange(kFirstBattle, ListLength())) {
    if (gBattles[index].IsFree()) continue;
    // With 1 and 3 in use and 2 free, record 3 moves to 2 and the length becomes 3. A group of 3
    // then turns into 2, and a group of 2 into 0.
    newIndex[index] = kept;
    std::swap(gBattles[kept], gBattles[index]);
    std::swap(gBattleStats[kept], gBattleStats[index]);
    ++kept;
  }
  for (battleRecord_s& battle : gBattles) battle.group = IsInList(battle.group) ? newIndex[battle.group] : 0;
  ResizeList(kept);
  gBattles.shrink_to_fit();
  gBattleStats.shrink_to_fit();
}

void ResetBattleList(int count) {
  // New vectors drop the old contents, which a resize alone would keep.
  gBattles = std::vector<battleRecord_s>();
  gBattleStats = std::vector<battleStats_s>();
  ResizeList(count);
  gCurrentBattle = 0;
}

std::u16string_view BattleResultName(int result) { return NameTable<char16_t>{kResultNames}[result]; }

int AddSurrenderSection(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Side side = unit.player;
  gGame.defendSide = side;
  gGame.attackSide = side + kSurrenderSideOffset;

  gCurrentBattle = AllocateBattleRecord();
  StampBattleDate();
  battleRecord_s& battle = CurrentBattle();
  battle.attackerSide = gGame.attackSide;
  // A positive x marks the record as used, so that the allocation at the end does not find it
  // free.
  battle.x = unit.x;
  battle.y = unit.y;
  battle.result = kBattleSurrendered;
  battle.namedDefenders[0] = {id, kBattleSurrendered};
  battle.terrain = HexTerrain(unit.hex());
  battle.groundCondition = GetHexGroundCondition(unit.hex());
  CreateBattleSection(battle, SurrenderedUnitSection{FormatUnitName(id), unit.nat}, side);
  if (IsPlayingSide(side)) {
    battle.menLost[side] = CountUnitMen(id, false, true);
    battle.gunsLost[side] = CountUnitGuns(id, false, true);
    battle.afvLost[side] = CountUnitAfv(id, false, true);
  }
  // This may move the records, so `battle` must not be used afterwards.
  return gCurrentBattle = AllocateBattleRecord();
}

}  // namespace qv
