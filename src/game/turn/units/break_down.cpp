/*
 * Splits a unit into three by copying its record into two other records and dividing the contents.
 * Each entry point first checks the unit and finds the two slots, and changes records only when
 * both succeed, which is why a refusal leaves everything as it was. The shared steps then deal out
 * support units, copy and divide, after which the parts become either sub-units tied to the
 * original or independent units with their own type and number. The original is always the first
 * part, and the remaining steps rely on that.
 */
#include "game/turn/units/break_down.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/air/detection.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/messages.h"
#include "game/operation_audit.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

constexpr int kPartCount = 3;
// The unit itself, then the two that it sheds.
using Parts = std::array<UnitId, kPartCount>;

constexpr UnitId kFirstSlotForCorpsParts = 2900;
// A conversion also takes the slots of units that are further than this from arriving.
constexpr int kLongestDelayKept = 300;
constexpr int kCavalryCorpsNumberBase = 1000;

// What a Soviet corps falls apart into.
struct CorpsKind {
  std::string_view corps;
  std::string_view part;
  // Of the corps that remember their divisions, which may be of either sort.
  std::string_view plainDivision = {};
  std::string_view guardsDivision = {};
};
// The first row whose corps name occurs in the unit's name wins. "Guards Rifle Corps" also
// contains "Rifle Corps", so each Guards row must stand before its plain one.
constexpr CorpsKind kCorpsKinds[] = {
    {"Guards Rifle Corps", "Guards Rifle Division", "Rifle Division", "Guards Rifle Division"},
    {"Rifle Corps", "Rifle Division", "Rifle Division", "Guards Rifle Division"},
    {"Guards Cavalry Corps", "Guards Cavalry Division", "Cavalry Division", "Guards Cavalry Division"},
    {"Cavalry Corps", "Cavalry Division", "Cavalry Division", "Guards Cavalry Division"},
    {"Guards Tank Corps", "Guards Tank Brigade"},
    {"Tank Corps", "Tank Brigade"},
    {"Guards Mechanized Corps", "Guards Mechanized Brigade"},
    {"Mechanized Corps", "Mechanized Brigade"},
    {"Mountain Corps", "Mountain Division"},
};

bool RefuseBreakDown() {
  ShowTimedMessage(u"This unit may not be broken down");
  return false;
}

// MakeSubUnits sets subTo on all three parts, the original included, so none of them can be split
// again.
bool IsWholeUnit(UnitId id) { return UnitIds().contains(id) && gUnits[id].subTo < 1; }

bool HasHexToItself(UnitId id) { return ListUnitsInHex(gUnits[id].hex()) <= 1; }

bool IsDivisibleCorps(UnitId id) {
  return IsWholeUnit(id) && gUnits[id].nat == kNationSovietUnion && gUnits[id].hq <= kHqNone &&
         UnitNameContains(id, "Corps") && HasHexToItself(id);
}

// Slots are sought from firstSlot upwards only, and the answer is empty unless two are found. With
// takeDelayed, a record still in use may be chosen and is then overwritten by the copy.
std::optional<Parts> FindSlotsForParts(UnitId unit, UnitId firstSlot, bool takeDelayed = false) {
  Parts parts{unit};
  int found = 1;
  for (UnitId id : IdRange(firstSlot, kFirstScratchUnit)) {
    const unit_s& slot = gUnits[id];
    // This test comes first, so even an empty record with such a delay is left alone.
    if (id == unit || slot.delay >= kDelayEastFront) continue;
    if (slot.type < 1 || (takeDelayed && slot.delay > kLongestDelayKept)) parts[found++] = id;
    if (found == kPartCount) return parts;
  }
  return std::nullopt;
}

// The remainders stay with the unit.
void SplitInThirds(const Parts& parts) {
  WaitForPendingFloods();
  gUndoAllowed = false;
  const auto [whole, first, second] = parts;
  // Both copies are taken while the original still has its full contents; the division below then
  // overwrites their counts.
  for (UnitId part : {first, second}) {
    CopyUnit(part, whole);
    gUnitSupply[part] = gUnitSupply[whole];
    gGame.unitStatus[part] = gGame.unitStatus[whole];
  }
  SplitUnitSupplies(whole, first, second, kPartCount);
  for (int line = 0; line < kElementSlots; ++line) {
    for (auto count : {&elementSlot_s::num, &elementSlot_s::dam}) {
      // A line of 10 gives each new part 3 and leaves 10 - 6 = 4 with the original, so no element
      // is lost or gained. Damaged elements are divided the same way.
      const auto third = static_cast<std::int16_t>(gUnits[whole].sqd[line].*count / kPartCount);
      gUnits[first].sqd[line].*count = gUnits[second].sqd[line].*count = third;
      gUnits[whole].sqd[line].*count -= 2 * third;
    }
  }
}

// For splits that stay on the map. ConvertUnit calls SplitInThirds directly, so it deals out no
// support units.
void SplitOnHex(const Parts& parts) {
  ShareAttachedSupportUnits(parts[0], parts[1], parts[2]);
  SplitInThirds(parts);
  ForgetEnemyEstimates(parts[0]);
}

// Each gets one of the letters before its name.
void MakeSubUnits(const Parts& parts, std::string_view letters = "123") {
  for (int i = 0; i < kPartCount; ++i) {
    unit_s& part = gUnits[parts[i]];
    // The original points to itself here, which marks it as one part of the family.
    part.subTo = static_cast<std::int16_t>(parts[0]);
    // The braces build a string of two characters; parentheses would mean a repeat count and a
    // fill character. The prefix must keep the length of kSubUnitPrefixLength.
    part.name = std::string{letters[i], '/'} + part.name.str();
  }
}

// Whole division drops the remainder: a value of 10 becomes 3 in each part.
void SplitCombatValues(const Parts& parts) {
  for (UnitId id : parts) {
    for (auto value : {&unit_s::combatValue0, &unit_s::combatValue1, &unit_s::reconValue0, &unit_s::reconValue1}) {
      gUnits[id].*value /= kPartCount;
    }
  }
}

void SelectParts(const Parts& parts) {
  // The stacks must be rebuilt before the hex is listed, since two of the parts have only just
  // been placed there. In air transport mode the hex may hold other units, and these are selected
  // as well.
  RebuildHexStacks();
  ListUnitsInHex(gUnits[parts[0]].hex(), SideFilter::All, &gGame.selectedStack);
  gGame.selectedStack.flags.fill(1);
}

const CorpsKind* FindCorpsKind(UnitId id) {
  const CorpsKind* kind =
      std::ranges::find_if(kCorpsKinds, [id](const CorpsKind& each) { return UnitNameContains(id, each.corps); });
  return kind != std::end(kCorpsKinds) ? kind : nullptr;
}

// The parts are still copies of the corps, so each knows what it remembers.
void RestoreDivision(UnitId id, int index, const CorpsKind& kind, int corpsNumber) {
  unit_s& unit = gUnits[id];
  const bool guardsCorps = kind.corps.starts_with("Guards");
  // The remembered flag decides. The corps's own Guards status counts only where no division
  // number is remembered, so a numbered plain division leaves a Guards corps as a plain one.
  const bool guards = unit.divGds[index] != 0 || (guardsCorps && unit.divn[index] == 0);
  const ToeId toe = guards ? FindToeByName(kNationSovietUnion, kind.guardsDivision)
                           : FindToeForNewUnit(kNationSovietUnion, kind.plainDivision);
  // When no table is found, the part keeps the type that MakeIndependentUnits gave it.
  if (toe > 0) unit.type = static_cast<std::int16_t>(toe);
  unit.guards = guards ? kEliteGuards : kEliteNone;
  unit.won = unit.divWon[index];
  unit.lost = unit.divLost[index];
  // The 5th Cavalry Corps is stored as 1005, which keeps it apart from another corps numbered 5.
  unit.corps = corpsNumber + (kind.corps.ends_with("Cavalry Corps") ? kCavalryCorpsNumberBase : 0);
  unit.corpsGds = guardsCorps;
  // Without a remembered number the name stays empty, and MakeIndependentUnits takes that as the
  // sign to assign one.
  if (unit.divn[index] > 0) SetUnitNumberName(id, unit.divn[index]);
}

void MakeIndependentUnits(const Parts& parts, const CorpsKind& kind, ToeId toe) {
  // Must be read before the loop clears the name that it comes from.
  const int corpsNumber = UnitNumberFromName(parts[0]);
  for (int i = 0; i < kPartCount; ++i) {
    gUnits[parts[i]].name.clear();
    gUnits[parts[i]].type = static_cast<std::int16_t>(toe);
    if (!kind.plainDivision.empty()) RestoreDivision(parts[i], i, kind, corpsNumber);
  }
  // Only now is it known which numbers are free.
  for (UnitId id : parts) {
    if (gUnits[id].name.empty()) AssignNextUnitNumber(id);
  }
}

}  // namespace

// Does not look for free records, so BreakDownDivision can still refuse a unit that passes.
bool IsDivisibleDivision(UnitId id) {
  return IsWholeUnit(id) && UnitNameContains(id, "Division") &&
         (gUnits[id].player != kSideSoviet || UnitSizeValue(id) >= kCorpsSizeValue) &&
         (gGame.mapMode == MapMode::AirTransport || HasHexToItself(id));
}

// Checks neither the unit nor the two slots. The caller must have done so, because the copies
// overwrite whatever the slots hold.
void SplitDivision(UnitId id, UnitId first, UnitId second) {
  const AuditedScope audit(AuditedOperation::BreakDown, id);
  const Parts parts{id, first, second};
  // From 1944 on, the parts of such a division are marked A/, B/ and R/ instead of 1/, 2/ and 3/.
  const bool hasCombatCommands = UnitNameContains(id, "US Armored Division") && !DateIsBefore(1944, 1, 1);
  SplitOnHex(parts);
  MakeSubUnits(parts, hasCombatCommands ? "ABR" : "123");
  SplitCombatValues(parts);
  SelectParts(parts);
}

bool BreakDownDivision(UnitId id) {
  const std::optional<Parts> parts = IsDivisibleDivision(id) ? FindSlotsForParts(id, id) : std::nullopt;
  if (!parts) return RefuseBreakDown();
  SplitDivision(id, (*parts)[1], (*parts)[2]);
  return true;
}

// Repeats the corps test because it can be called directly as well as through BreakDownCorps. The
// parts stay tied to the corps and keep its type.
bool BreakDownMotorizedCorps(UnitId id) {
  const AuditedScope audit(AuditedOperation::BreakDown, id);
  if (!IsDivisibleCorps(id) || gUnits[id].motorized != kMotorizedPermanent) return RefuseBreakDown();
  const std::optional<Parts> parts = FindSlotsForParts(id, id);
  if (!parts) return RefuseBreakDown();
  SplitOnHex(*parts);
  MakeSubUnits(*parts);
  SelectParts(*parts);
  return true;
}

bool BreakDownCorps(UnitId id) {
  const AuditedScope audit(AuditedOperation::BreakDown, id);
  if (!IsDivisibleCorps(id)) return RefuseBreakDown();
  // Handled before the table lookup, so a motorized corps needs no matching row in kCorpsKinds.
  if (gUnits[id].motorized == kMotorizedPermanent) return BreakDownMotorizedCorps(id);
  const CorpsKind* kind = FindCorpsKind(id);
  const ToeId toe = kind ? FindToeByName(kNationSovietUnion, kind->part) : 0;
  const std::optional<Parts> parts = FindSlotsForParts(id, kFirstSlotForCorpsParts);
  // toe is 0 when no row matched, so this test also guarantees that kind is not null further down.
  if (toe < 1 || !parts) return RefuseBreakDown();
  SplitOnHex(*parts);
  MakeIndependentUnits(*parts, *kind, toe);
  SelectParts(*parts);
  return true;
}

// Asks only for a valid id and two slots: the unit need not be whole, a division or alone on its
// hex.
bool ConvertUnit(UnitId id) {
  const AuditedScope audit(AuditedOperation::BreakDown, id);
  const std::optional<Parts> parts =
      UnitIds().contains(id) ? FindSlotsForParts(id, id, /*takeDelayed=*/true) : std::nullopt;
  if (!parts) {
    ShowTimedMessage(u"This unit may not be converted");
    return false;
  }
  SplitInThirds(*parts);
  MakeSubUnits(*parts);
  // The copies carry the original's position, so all three must be taken off the map before the
  // stacks are rebuilt.
  for (UnitId part : *parts) gUnits[part].x = gUnits[part].y = 0;
  RebuildHexStacks();
  return true;
}

// Only support units in use and off the map are dealt out. Of five, the first three go one each to
// the original and the two parts, and the other two to the HQ above.
void ShareAttachedSupportUnits(UnitId unit, UnitId first, UnitId second) {
  const Parts parts{unit, first, second};
  int dealt = 0;
  for (UnitId id : UnitsUnder(unit)) {
    if (gUnits[id].x > 0 || gUnits[id].type < 1) continue;
    SetUnitHq(id, dealt < kPartCount ? parts[dealt] : gUnits[unit].hhq);
    ++dealt;
  }
}

}  // namespace qv
