/*
 * Lists the battles of a hex that may be shown, and either sums one up as hover text or opens the
 * combat screen on the first. ListHexBattles filters and orders the record numbers, BattleHover
 * chooses among them with gBattleCycleIndex, and BattleSummary builds the text piece by piece in
 * one string. The summary indexes the figures of a record by side, so HasSides has to be true
 * before Write is called.
 */
#include "ui/map/input/battle_hover.h"

#include <algorithm>

#include "engine/gfx/input_state.h"
#include "engine/gui/tooltips.h"
#include "engine/input_pump.h"
#include "engine/text/format.h"
#include "game/combat/record/battle_record.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/state/selection.h"
#include "ui/map/tables/combat_details.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/state/combat_view.h"

namespace qv {
namespace {

constexpr std::u16string_view kRule = u"________________________";

// This test and HasGroundDefenders rely on the order of the result values, so a new result has to
// be placed with both limits in mind.
bool IsGroundBattle(const battleRecord_s& battle) { return battle.result < kBattleObserved; }

// A concealed battle is held back only under fog and only from a side that did not attack in it. A
// gBattleSiteDirective above 0 narrows the list further, to the battles of that one directive.
bool IsListed(const battleRecord_s& battle) {
  const bool concealed = battle.concealed != 0 && battle.attackerSide != gGame.side && gGame.HasFogOfWar(gGame.side);
  return gGame.battleSiteFilter[gGame.side].get(battle.result) && !concealed &&
         (gBattleSiteDirective <= 0 || gBattleSiteDirective == battle.airDirective);
}

class BattleSummary {
 public:
  // The attackerSide of a record carries two meanings. Up to kSurrenderSideOffset it is the
  // attacker; above it there is no attacker, and what remains after subtracting the offset is the
  // defender, so offset + 1 means that side 1 had the losses. In that case attacker_ holds the raw
  // value and must not be used as an index. The members are initialised in the order of their
  // declaration, so hasAttacker_ and attacker_ have to stay declared before defender_.
  BattleSummary(const battleRecord_s& battle, int battlesInHex)
      : battle_(battle),
        battlesInHex_(battlesInHex),
        hasAttacker_(battle.attackerSide <= kSurrenderSideOffset),
        attacker_(battle.attackerSide),
        defender_(hasAttacker_ ? OtherSide(attacker_) : battle.attackerSide - kSurrenderSideOffset) {}

  // The record comes from a file, and its sides index its figures.
  bool HasSides() const { return IsPlayingSide(defender_) && (!hasAttacker_ || IsPlayingSide(attacker_)); }

  std::u16string Write() {
    // Without an attacker there is no section on forces, and AddDefenderLosses writes the first
    // heading instead.
    if (hasAttacker_) {
      AddForces();
      AddAttackerLosses();
    } else {
      text_ = u" ";
    }
    AddDefenderLosses();
    Add(kRule);
    AddResult();
    return text_;
  }

 private:
  static constexpr int kLongestText = 2048;

  template <class... Args>
  void AddAfter(std::u16string_view separator, std::u16string_view format, const Args&... args) {
    AppendFormattedN(kLongestText, text_, separator, format, args...);
  }
  template <class... Args>
  void Add(std::u16string_view format, const Args&... args) {
    AddAfter(u" ", format, args...);
  }
  template <class... Args>
  void AddLine(std::u16string_view format, const Args&... args) {
    AddAfter(u" ~ ", format, args...);
  }

  bool HasGroundDefenders() const { return battle_.result < kBattleAirliftTroops; }

  // The battle number appears only when the hex has several battles. The cycle index starts at 0,
  // so index 1 among 3 battles reads as Battle 2 of 3.
  void AddFirstHeading(Side side, std::u16string_view heading) {
    if (battlesInHex_ < 2) return Add(u" ~ %s %s", gSideNames[side], heading);
    Add(u" ~ Battle  %d  of  %d ~ ~ %s %s", gBattleCycleIndex + 1, battlesInHex_, gSideNames[side], heading);
  }

  void AddTroops(int men, int guns, int afv) { Add(u" ~ men  %d,  art  %d,  afv  %d ", men, guns, afv); }
  void AddTroopsLine(int men, int guns, int afv) { Add(u" ~ men  %d,  art  %d,  afv  %d ~ ", men, guns, afv); }

  void AddAttackingAircraft(int fighters, int bombers, int utility) {
    // An observed battle prints the utility figure under "rec" and leaves the bombers out.
    if (battle_.result == kBattleObserved) return Add(u" ~ ftr  %d,  rec  %d ~ ", fighters, utility);
    Add(u" ~ ftr  %d,  bmr  %d ,  utl  %d ~ ", fighters, bombers, utility);
  }

  void AddForces() {
    const battleRecord_s& b = battle_;
    AddFirstHeading(attacker_, u"Forces Attacking:");
    if (IsGroundBattle(b)) AddTroops(b.men[attacker_], b.guns[attacker_], b.afv[attacker_]);
    AddAttackingAircraft(b.fighters[attacker_], b.bombers[attacker_], b.utilityAircraft[attacker_]);
    Add(u" ~ %s Forces Defending:", gSideNames[defender_]);
    // The troops of the two sides hang on different tests: the attacker's on IsGroundBattle, the
    // defender's on HasGroundDefenders.
    if (HasGroundDefenders()) AddTroops(b.men[defender_], b.guns[defender_], b.afv[defender_]);
    Add(u" ~ ftr  %d,  bmr  %d ~", b.fighters[defender_], b.bombers[defender_]);
    Add(kRule);
  }

  void AddAttackerLosses() {
    const battleRecord_s& b = battle_;
    AddAfter(u" ~ ~ ", u"%s Losses:", gSideNames[attacker_]);
    if (IsGroundBattle(b)) AddTroops(b.menLost[attacker_], b.gunsLost[attacker_], b.afvLost[attacker_]);
    AddAttackingAircraft(b.fightersLost[attacker_].total, b.bombersLost[attacker_].total,
                         b.utilityLost[attacker_].total);
  }

  void AddDefenderLosses() {
    const battleRecord_s& b = battle_;
    if (hasAttacker_) {
      Add(u" ~ %s Losses:", gSideNames[defender_]);
    } else {
      AddFirstHeading(defender_, u"Losses:");
    }
    if (HasGroundDefenders()) AddTroopsLine(b.menLost[defender_], b.gunsLost[defender_], b.afvLost[defender_]);
    if (hasAttacker_) {
      Add(u"ftr  %d,  bmr  %d   utl  %d ~", b.fightersLost[defender_].total, b.bombersLost[defender_].total,
          b.utilityLost[defender_].total);
    }
    // One figure above zero is enough to print all three, zeros included.
    if (b.menEscaped[defender_] > 0 || b.gunsEscaped[defender_] > 0 || b.afvEscaped[defender_] > 0) {
      Add(u" ~ %s Escaped:", gSideNames[defender_]);
      AddTroopsLine(b.menEscaped[defender_], b.gunsEscaped[defender_], b.afvEscaped[defender_]);
    }
  }

  void AddResult() {
    switch (battle_.result) {
      // Only these two results report a loss of fort level.
      case kBattleHeld:
      case kBattleScouted:
        AddLine(u" ~ Defending Forces %s  ~ ", BattleResultWord(battle_.result));
        if (battle_.fortLevelLost > 0) AddLine(u"Fort level reduced by %d", battle_.fortLevelLost);
        return;
      case kBattleRetreated:
      case kBattleShattered:
      case kBattleSurrendered:
      case kBattleRouted: return AddBeatenUnits();
      case kBattleCityBombed: return AddBombedCity();
      default: return AddLine(u" ~ %s  ~ ", BattleResultWord(battle_.result));
    }
  }

  void AddBeatenUnits() {
    for (const NamedDefender& unit : battle_.namedDefenders) {
      // The first entry without a unit ends the list, so an entry after a gap would not be shown.
      if (unit.id < 1) break;
      AddLine(u" %s %s  ", FindNameInBattle(battle_, unit.id), BattleResultWord(unit.result));
    }
    AddLine(u" ");
  }

  void AddBombedCity() {
    const city_s& city = gCities.get(GetBombedCity(battle_));
    AddAfter(u" ~ ~ ", u" %s bombed", city.name);
    Array<int, kFactorySlots> damage;
    for (const int slot : IdRange(0, kFactorySlots)) damage[slot] = FactoryDamageOfItem(battle_, slot);
    // Counting down from 100 lists the heaviest damage first and equal damage in slot order,
    // without a sort. With slots 0, 1 and 2 at 20, 0 and 45 percent, slot 2 is named, then slot 0;
    // slot 1 is left out because the count stops at 1.
    for (int percent = 100; percent > 0; --percent) {
      for (const int slot : IdRange(0, kFactorySlots)) {
        if (damage[slot] == percent) AddFactoryDamage(city.factory[slot], percent);
      }
    }
  }

  void AddFactoryDamage(int product, int percent) {
    // A negative product is an aircraft number with its sign turned, so -12 names aircraft 12. It
    // has to be sorted out before the lookup in the ground elements.
    if (product < 0) return AddLine(u" %s production damaged %d%% ", gAircraft.get(-product).name, percent);
    const ground_s& element = gGroundElements.get(product);
    if (element.type == kClassManpower) return AddLine(u" population damaged %d%% ", percent);
    const bool isFacility = element.type == kClassRailyard || element.type == kClassPort;
    AddLine(isFacility ? u" %s damaged %d%% " : u" %s production damaged %d%% ", element.name, percent);
  }

  // Held by reference, so a summary must not outlive its record; BattleSummaryText uses one within
  // a single call.
  const battleRecord_s& battle_;
  int battlesInHex_;
  bool hasAttacker_;
  Side attacker_;
  Side defender_;
  std::u16string text_;
};

}  // namespace

std::vector<int> ListHexBattles(Hex hex) {
  std::vector<int> battles;
  // Record numbers start at 1. The smaller of the battle count and the table size bounds the scan,
  // so a count larger than the table cannot lead past its end.
  for (const int id : IdRange(1, std::min(gBattleCount, static_cast<int>(gBattles.size())))) {
    if (Hex{gBattles[id].x, gBattles[id].y} == hex && IsListed(gBattles[id])) battles.push_back(id);
  }
  // The stable partition keeps the record order within the ground battles and within the rest, so
  // an index into the list keeps its meaning from call to call while the records and filters stay
  // the same. Cutting the list to size afterwards drops battles of the second group first.
  std::ranges::stable_partition(battles, [](int id) { return IsGroundBattle(gBattles[id]); });
  if (battles.size() > hexUnitList_s::kCapacity) battles.resize(hexUnitList_s::kCapacity);
  return battles;
}

void BattleHover(Hex hex) {
  const std::vector<int> battles = ListHexBattles(hex);
  const int count = static_cast<int>(battles.size());
  // The index can be left over from a hex with more battles: 4 goes back to 0 in a hex with 2. An
  // empty hex resets it too, because this comes before the return below.
  if (gBattleCycleIndex >= count) gBattleCycleIndex = 0;
  if (battles.empty()) return;
  if (!gInput.leftClickPending) return BattleSummaryText(battles[gBattleCycleIndex], count);

  gCombatReviewMode = true;
  PumpMessages();
  // The review opens on the first battle, whichever one was summed up last, and the index is set
  // to match.
  gBattleCycleIndex = 0;
  ReviewBattle(battles.front());
}

void BattleSummaryText(int battle, int count) {
  BattleSummary summary(gBattles[battle], count);
  // A record whose sides are out of range leaves gHoverText as it was.
  if (summary.HasSides()) gHoverText = summary.Write();
}

}  // namespace qv
