// Destroyed Soviet units that are formed anew.

#include <algorithm>
#include <climits>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/date_steps.h"
#include "game/rules/lifecycle/arrival.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/joined_name.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"
#include "game/turn/turn_machine.h"

namespace qv {
namespace {

constexpr UnitId kFirstReserveSlot = 1800;
// Serves as the delay of a tank division's successor and also as the distance the calendar is set
// forward when its template is chosen.
constexpr int kWeeksForTankDivision = 11;
constexpr int kAnyRenameCondition = -1;

// Sets the calendar forward for as long as it lives.
class LookAhead {
 public:
  explicit LookAhead(int weeks) { AdvanceDateWeeks(weeks); }
  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;
  ~LookAhead() {
    gGame.turn = turn_;
    gGame.year = today_.year;
    gGame.month = today_.month;
    gGame.day = today_.day;
  }

 private:
  // Both members are initialized before the constructor's body runs, so they hold the date from
  // before the advance. The destructor puts that date back on every way out of the enclosing
  // function.
  int turn_ = gGame.turn;
  Date today_ = GetCurrentDate();
};

int DrawWeeks(UnitId id) { return 4 + StreamRandom1(id, 23); }

void Announce(const unit_s& unit, std::u16string_view text) {
  if (unit.player == gGame.side || gDeveloperMode) AddGameEventForSide(LogCategory::Upgrade, kLogHeldBack, text);
}

// Takes the unit off the map, and answers the slot for its successor; 0 when there is none.
UnitId Withdraw(UnitId id) {
  // The announcement comes first because it reads the name and template from the record that is
  // about to be dissolved. The unit is gone even when the answer is 0.
  const unit_s& unit = gUnits[id];
  Announce(unit, Format(u"%s %s is reorganizing", unit.name, ToeOf(unit).suffix));
  DissolveUnit(id);
  return FindReusableUnitSlot(kFirstReserveSlot);
}

// The successor waits in the reserve with a handful of men.
void MusterInReserve(UnitId id, int weeks) {
  // The record must already be started, with its template and name, since both the filling and the
  // announcement read them. A morale of 40 gives a base experience of 40 / 2 + 15 = 35.
  unit_s& unit = gUnits[id];
  unit.delay = weeks;
  unit.theaterBox = kBoxSovietReserve;
  SetUnitHq(id, FindHomeHq(kSideSoviet));
  const int morale = DrawRecruitMorale(kNationSovietUnion, kSideSoviet);
  FillUnitFromToeWithSettings(id, /*fromPools=*/true,
                              {.strength = 1, .experience = morale / 2 + 15, .ready = 0, .spread = 10}, morale);
  Announce(unit, Format(u"-----> will return in %d weeks as %s %s", weeks, unit.name, ToeOf(unit).suffix));
}

void InheritParts(UnitId id, UnitId successor) {
  if (gUnits[id].subTo > 0) TransferSubordination(id, successor);
}

// A unit whose future is scheduled keeps it, and returns under its next name if that falls due meanwhile.
void ReorganizeScheduledUnit(UnitId id) {
  const UnitId rename = FindRenameLinkedUnit(id, kAnyRenameCondition, /*arrivedOnly=*/false);
  // With a rename due on turn 40 and the current turn 30, the wait is 10. A draw of 12 weeks
  // reaches that, so the unit returns under the new name after 10 weeks; a draw of 8 brings it
  // back after 8 under its old name. A rename already due waits 1 week.
  const int wait = std::max(1, gUnits[rename].delay - gGame.turn);
  const int drawn =
      UnitNameContains(id, "Tank Division") && DateIsBefore(1941, 11, 1) ? kWeeksForTankDivision : DrawWeeks(id);
  const bool renamed = rename > 0 && drawn >= wait;
  // These are copies, not references, because both records are cleared or dissolved before the
  // successor takes its values from them.
  const unit_s old = gUnits[id];
  const unit_s model = gUnits[renamed ? rename : id];
  if (renamed) ClearUnit(rename);

  const UnitId slot = Withdraw(id);
  TransferRenameLinks(id, slot);
  if (slot == 0) return;
  unit_s& successor = StartUnitRecord(slot, old.player, old.nat, model.type);
  successor.name = model.name;
  successor.motorized = model.motorized;
  successor.guards = model.guards;
  successor.withTurn = old.withTurn;
  successor.withDest = old.withDest;
  InheritParts(id, slot);
  MusterInReserve(slot, renamed ? wait : drawn);
}

void ReorganizeAsRifleDivision(UnitId id) {
  const int weeks = DrawWeeks(id);
  // The date stays ahead until the function returns, so the template is looked up, and the
  // recruits' morale drawn, as of the week of return.
  const LookAhead returnDate(weeks);
  const ToeId toe = FindToeForNewUnit(kNationSovietUnion, "Rifle Division");
  const UnitId slot = Withdraw(id);
  if (slot == 0 || toe == 0) return;
  StartUnitRecord(slot, kSideSoviet, kNationSovietUnion, toe).name = gUnits[id].name;
  InheritParts(id, slot);
  MusterInReserve(slot, weeks);
}

ToeId EarliestTankBrigadeToe() {
  ToeId earliest = 0;
  int shortestWait = INT_MAX;
  for (ToeId id : ToeIds()) {
    const oblist_s& toe = gObList[id];
    const JoinedName name(toe.name, toe.suffix);
    if (toe.nat != kNationSovietUnion || !name.contains("Tank Brigade")) continue;
    if (name.contains("Rum.") || name.contains("Guards") || name.contains("Gds")) continue;
    // The wait is counted from the date in force, which the caller has set forward. The strict
    // comparison keeps the first template among equals, and 0 is the answer when no name matches.
    if (const int wait = WeeksUntilDate({toe.firstYear, toe.firstMonth, 1}); wait < shortestWait) {
      earliest = id;
      shortestWait = wait;
    }
  }
  return earliest;
}

void ReorganizeAsTankBrigade(UnitId id) {
  const UnitId slot = Withdraw(id);
  // Begins only after the withdrawal, which therefore runs under today's date; the template search
  // and the muster run under the later one.
  const LookAhead returnDate(kWeeksForTankDivision);
  const ToeId toe = EarliestTankBrigadeToe();
  if (slot == 0 || toe == 0) return;
  StartUnitRecord(slot, kSideSoviet, kNationSovietUnion, toe).motorized = kMotorizedPermanent;
  // The brigade does not take over the division's name but gets a number of its own. That needs
  // the template to be in the record already.
  AssignNextUnitNumber(slot);
  MusterInReserve(slot, kWeeksForTankDivision);
}

}  // namespace

void ReorganizeUnit(UnitId id) {
  // The order of the tests matters: a unit with a scheduled withdrawal or a link from another unit
  // takes the first way, whatever its name. Motorized divisions come back as rifle divisions, tank
  // divisions as brigades. A unit that matches nothing is left untouched.
  if (gUnits[id].withTurn[0] > 0 || FindUnitLinkingTo(id) > 0) {
    ReorganizeScheduledUnit(id);
  } else if (UnitNameContains(id, "Rifle Division") || UnitNameContains(id, "Motorized Division")) {
    ReorganizeAsRifleDivision(id);
  } else if (UnitNameContains(id, "Tank Division")) {
    ReorganizeAsTankBrigade(id);
  }
}

void AdvanceDateWeeks(int weeks) {
  // Changes the shared game date; 0 or fewer weeks leave it alone.
  for (int week = 0; week < weeks; ++week) AdvanceGameDate();
}

}  // namespace qv
