/*
 * Turns the unit records into display lines for a scenario's schedule. A Schedule first gathers
 * the rename entries by base unit, then walks the units once per nation and gives each listed unit
 * a heading, its arrival and its changes, appended to one shared vector in display order. Within a
 * turn, renames come before withdrawals. The object serves a single call, as its lines are moved
 * out at the end.
 */
#include "game/editor/withdrawal_schedule.h"

#include "engine/text/format.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/theatre/theater_box.h"

namespace qv {

namespace {

constexpr int kLastNation = 39;

bool IsListedBox(int box) { return box >= 1 && box < gTheaterBoxes.size(); }

std::u16string FrontName(const unit_s& unit) {
  return unit.player == kSideAxis ? u"Eastern Front (MAP)" : u"German Front (MAP)";
}

std::u16string Label(const unit_s& unit) { return Format(u"%s %s", unit.name, ToeOf(unit).suffix); }

std::u16string_view ConditionName(int condition) {
  switch (condition) {
    case 1: return u"ON TOE UPGRADE";
    case 2: return u"WHEN DESTROYED";
    case 3: return u"WHEN DEPLETED";
    default: return {};
  }
}

class Schedule {
 public:
  // Each unit's rename entries are gathered once, in id order, so that a turn's renames need no scan of all units.
  explicit Schedule(int side) : side_(side), endTurn_(gGame.lastTurn) {
    for (UnitId id : UnitIds()) {
      const int base = gUnits[id].renameUnit;
      // renames_ has kUnitSlots lists, so a base outside 1 to kUnitSlots - 1 is dropped before it
      // can index past the end.
      if (base >= 1 && base < kUnitSlots) renames_[base].push_back(id);
    }
  }

  std::vector<ScheduleLine> Lines() {
    for (int nation = 1; nation <= kLastNation; ++nation) {
      for (UnitId id : UnitIds()) {
        if (Listed(id, nation)) AddUnit(id);
      }
    }
    return std::move(lines_);
  }

 private:
  bool Listed(UnitId id, int nation) const {
    const unit_s& unit = gUnits[id];
    if (unit.player < 1 || unit.nat != nation || (side_ != 0 && unit.player != side_)) return false;
    // Testing withTurn[0] is enough, since AddWithdrawals stops at the first entry without a turn.
    // A unit with no changes of its own is still listed when another unit is its rename entry.
    return unit.withTurn[0] > 0 || (unit.delay > 0 && unit.delay < endTurn_) || !renames_[id].empty();
  }

  void AddUnit(UnitId id) {
    const unit_s& unit = gUnits[id];
    ScheduleLine heading{.unit = id, .heading = true, .target = Label(unit)};
    if (unit.delay < 1 && IsListedBox(unit.theaterBox)) {
      heading.what = Format(u"starts in %s", gTheaterBoxes[unit.theaterBox].name);
    }
    lines_.push_back(std::move(heading));
    if (unit.delay > 0) {
      const std::u16string place = IsListedBox(unit.theaterBox) ? gTheaterBoxes[unit.theaterBox].name : FrontName(unit);
      lines_.push_back({.unit = id, .turn = unit.delay, .what = u"arrives to", .target = place});
    }
    // The last turn itself is left out: with a lastTurn of 10 the loop covers turns 1 to 9.
    for (int turn = 1; turn < endTurn_; ++turn) {
      AddRenames(id, turn);
      AddWithdrawals(id, turn);
    }
  }

  void AddRenames(UnitId base, int turn) {
    const unit_s& unit = gUnits[base];
    for (const UnitId id : renames_[base]) {
      const unit_s& entry = gUnits[id];
      if (entry.delay != turn) continue;
      const std::u16string_view condition = ConditionName(entry.renameCondition);
      // The line goes under the base unit's id, while name and condition come from the entry. A
      // change of type is worded as reforming.
      lines_.push_back({.unit = base,
                        .turn = turn,
                        .what = entry.type == unit.type ? u"renames to" : u"reforms as",
                        .target = condition.empty() ? Label(entry) : Format(u"%s (%s)", Label(entry), condition)});
    }
  }

  void AddWithdrawals(UnitId id, int turn) {
    const unit_s& unit = gUnits[id];
    // Turns of 5, 12, 0, 20, 0 give lines for turns 5 and 12 only, as the first 0 ends the
    // schedule.
    for (int k = 0; k < kTransferSlots && unit.withTurn[k] > 0; ++k) {
      if (unit.withTurn[k] != turn) continue;
      const int destination = unit.withDest[k];
      ScheduleLine line{.unit = id, .turn = turn};
      // Destinations outside the box table get no verb, so the target text has to tell the whole
      // change.
      if (destination >= 0 && destination < gTheaterBoxes.size())
        line.what = destination > 0 ? u"withdraws to" : u"arrives to";
      if (destination == kDestinationDisband) {
        line.target = Format(u"DISBANDED (%d)", destination);
      } else if (destination == kDestinationRemove) {
        line.target = Format(u"REMOVED (%d)", destination);
      } else if (destination > 0 && destination < gTheaterBoxes.size()) {
        line.target = Format(u"%s (%d)", gTheaterBoxes[destination].name, destination);
      } else if (destination > 0) {
        line.target = Format(u"!!! (%d)", destination);
      } else {
        line.target = Format(u"%s (%d)", FrontName(unit), destination);
      }
      lines_.push_back(std::move(line));
    }
  }

  int side_;
  int endTurn_;
  std::vector<std::vector<UnitId>> renames_ = std::vector<std::vector<UnitId>>(kUnitSlots);
  std::vector<ScheduleLine> lines_;
};

}  // namespace

std::vector<ScheduleLine> WithdrawalScheduleLines(int side) { return Schedule(side).Lines(); }

void ClearAllWithdrawals() {
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    // Only the pending pair is reset; withTurn and withDest, which the lines above are built from,
    // keep their values.
    gUnits[id].withdrawTurn = 0;
    gUnits[id].withdraw = 0;
  }
}

}  // namespace qv
