#include "game/ai/forces/hq_attachment.h"

#include <string_view>

#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/hq_support.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

// Campaigns shorter than this keep their historical command structure for the first turns.
constexpr int kShortCampaignTurns = 50;
constexpr int kFrozenCommandTurns = 15;
constexpr int kFreeCommandPosture = 9;
// Allied Axis formations stay with their armies until the summer of 1942.
constexpr int kAlliedCommandTurns = 24;
constexpr int kFitPercent = 50;
constexpr int kSupportNeedKept = 3;

bool IsOffMap(const unit_s& unit) { return unit.x < 1; }
bool IsArrived(const unit_s& unit) { return unit.delay < 1; }

bool HqNameContains(int id, std::string_view text) { return NamesUnit(id) && UnitNameContains(id, text); }

// Early in a short campaign a combat unit keeps its HQ unless it serves the high commands that lend units out.
bool CommandIsFrozen(const unit_s& unit) {
  if (gGame.lastTurn >= kShortCampaignTurns || gGame.turn >= kFrozenCommandTurns || gAIPosture <= 1 ||
      gAIMotorizedAllowance == kFreeCommandPosture || unit.hq >= kHqHighCommand) {
    return false;
  }
  const int old = unit.hhq;
  const int oldsHq = NamesUnit(old) ? int{gUnits[old].hhq} : 0;
  return !HqNameContains(old, "SHAEF") && !HqNameContains(oldsHq, "AFHQ") && !HqNameContains(old, "OKW.");
}

bool IsPolishOrRumanian(UnitId id) { return UnitNameContainsAny(id, {"Pol", "Rum"}); }

bool SovietForeignFormation(UnitId unit, UnitId hq) {
  if (gUnits[unit].player != kSideSoviet) return false;
  return IsPolishOrRumanian(unit) || (gUnits[hq].player == kSideSoviet && IsPolishOrRumanian(hq));
}

// A combat unit is moved as a whole formation, never as a battalion of one.
bool LacksFormationName(UnitId unit) {
  const unit_s& u = gUnits[unit];
  if (u.hq >= kHqHighCommand || ToeOf(u).type == kToeTypeFort) return false;
  if (u.nat == kNationGermany) return !UnitNameContainsAny(unit, {"Division", "Brigade", "Regiment"});
  if (u.nat == kNationSovietUnion) return !UnitNameContainsAny(unit, {"Corps", "Division", "Brigade"});
  return false;
}

int OldHqLevel(const unit_s& unit) { return NamesUnit(unit.hhq) ? int{gUnits[unit.hhq].hq} : 0; }

bool HeldByAlliedArmy(const unit_s& unit) {
  return unit.player == kSideAxis && unit.nat != kNationGermany && OldHqLevel(unit) > kHqArmyGroup &&
         gGame.turn < kAlliedCommandTurns && DateIsBefore(1942, 7, 1);
}

bool HeldByGermanArmy(const unit_s& unit) {
  return unit.player == kSideAxis && unit.nat == kNationGermany && OldHqLevel(unit) >= kHqArmy && gAIPosture >= 1;
}

// The old and new HQs must both be present and able to hand the unit over.
bool HqsCanTransfer(const unit_s& unit, UnitId hq) {
  const unit_s& target = gUnits[hq];
  if (unit.player != target.player || IsOffMap(target)) return false;
  const int old = unit.hhq;
  if (!NamesUnit(old)) return true;
  const unit_s& from = gUnits[old];
  if (IsOffMap(from) || !IsArrived(from)) return false;
  return from.move != 0 || UnitNameContains(old, "Military District");
}

bool JoinsForeignHqFromOffMap(const unit_s& unit, UnitId hq) {
  const unit_s& target = gUnits[hq];
  return unit.nat != target.nat && IsOffMap(unit) && target.nat != kNationGermany;
}

// Air bases stand in their cities with no map position of their own, and air HQs follow the air command tree: neither
// is a unit that its HQ could be done with.
bool BelongsToTheAirCommand(UnitId id) { return gUnits[id].hq == kHqAirBase || UnitIsAirHq(id); }

}  // namespace

bool AITryAttachUnitToHq(UnitId unit, UnitId hq) {
  if (unit >= 1 && UnitIsAirHq(unit)) {
    SetUnitHq(unit, hq);
    return true;
  }
  if (gGame.turn < 2 || unit < 1 || hq < 1) return false;
  const unit_s& u = gUnits[unit];
  if (CommandIsFrozen(u)) return false;
  if (gUnits[hq].hq == kHqConstruction && !IsUnitObType15Or16(unit)) return false;
  if (SovietForeignFormation(unit, hq) || LacksFormationName(unit)) return false;
  if (HeldByAlliedArmy(u) || HeldByGermanArmy(u)) return false;
  if (!HqsCanTransfer(u, hq) || !IsUnitOnMap(hq) || JoinsForeignHqFromOffMap(u, hq)) return false;
  SetUnitHq(unit, hq);
  return true;
}

void ReturnWeakSupportToHq(Side side) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type <= 0 || unit.player != side || !IsOffMap(unit) || !IsSupportUnit(id)) continue;
    const int division = unit.hhq;
    if (!NamesUnit(division) || gUnits[division].hq >= kHqHighCommand) continue;
    if (!IsUnitFitForDuty(id, kFitPercent)) SetUnitHq(id, gUnits[division].hhq);
  }
}

void ReleaseOffMapUnitsOfUnit(UnitId unit) {
  const bool skiOutOfSeason = gGame.month >= 4 && gGame.month <= 9;
  const int hq = gUnits[unit].hhq;
  for (UnitId id = NextUnitUnder(unit, 0); id > 0;) {
    // The transfer takes it out of the list, so the next one is found first.
    const UnitId next = NextUnitUnder(unit, id);
    const unit_s& attached = gUnits[id];
    if (IsOffMap(attached) && !BelongsToTheAirCommand(id) &&
        ((skiOutOfSeason && UnitNameContains(id, "Ski")) || attached.sptNeed < kSupportNeedKept)) {
      AITryAttachUnitToHq(id, NamesUnit(hq) ? hq : 0);
      --gHqSupportTally[unit][kTallyOffMapSize];
    }
    id = next;
  }
}

bool HasOffMapAttachedUnitOfToe(UnitId hq, ToeId toe) {
  for (UnitId id = NextUnitUnder(hq, 0); id > 0; id = NextUnitUnder(hq, id)) {
    const unit_s& unit = gUnits[id];
    if (IsOffMap(unit) && IsArrived(unit) && unit.type == toe) return true;
  }
  return false;
}

}  // namespace qv
