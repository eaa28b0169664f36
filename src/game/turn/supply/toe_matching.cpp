/*
 * Assigns each element slot of a unit to a line of its TOE, lends surpluses to short lines, and
 * answers questions about strength and excess from the result. The matching is greedy: close fits
 * and empty lines are served first, and a slot once placed is not moved again. The result lives in
 * the one global gToeNeeds, so ListUnitToeNeeds must have run for the same unit, with its slots
 * unchanged since, before a question is asked.
 */
#include "game/turn/supply/toe_matching.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/data/toe.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_stocks.h"

namespace qv {

ToeNeeds gToeNeeds;

namespace {

constexpr int kPartsOfBrokenDownUnit = 3;

// Lines are given away in three rounds, each less choosy than the one before.
enum class Round { EmptyLines, LinesWithRoom, AnyLine };

// The test runs one way only: the line's type lists what it takes, and the reverse need not hold.
// The first code below 1 ends the list.
bool AcceptsAsSubstitute(ElementId lineElement, ElementId element) {
  for (int typeCode : gGroundTypes.get(ElementClass(lineElement)).substitutes) {
    if (typeCode < 1) break;
    if (typeCode == ElementClass(element)) return true;
  }
  return false;
}

bool Fits(ElementId element, ElementId lineElement, ToeMatchRule rule) {
  switch (rule) {
    case ToeMatchRule::SameElement: return element == lineElement;
    case ToeMatchRule::Upgrade:
      return gGroundElements.get(element).upgrade == lineElement || gGroundElements.get(lineElement).upgrade == element;
    case ToeMatchRule::SameType: return ElementClass(element) == ElementClass(lineElement);
    case ToeMatchRule::CompatibleType: return AcceptsAsSubstitute(lineElement, element);
  }
  return false;
}

// Some of the 32 slots or lines, visited in rising order.
class IndexSet {
 public:
  void Add(int index) { bits_ |= 1u << index; }
  void Remove(int index) { bits_ &= ~(1u << index); }
  bool Contains(int index) const { return (bits_ >> index & 1u) != 0; }
  bool empty() const { return bits_ == 0; }

  // A loop runs over a copy, so its body may remove members.
  IndexSet begin() const { return *this; }
  // The set serves as its own iterator: the lowest bit is the current index, stepping clears that
  // bit, and the empty set marks the end. Bits 1 and 3 are thus visited as 1, then 3.
  IndexSet end() const { return {}; }
  int operator*() const { return std::countr_zero(bits_); }
  void operator++() { bits_ &= bits_ - 1; }
  friend bool operator==(IndexSet, IndexSet) = default;

 private:
  std::uint32_t bits_ = 0;
};

class Matcher {
 public:
  // A slot that names an element is matched even if it holds none. Lines that authorise nothing
  // are left out, which also keeps IsOpen from dividing by zero.
  explicit Matcher(const unit_s& unit) : unit_(unit), toe_(ToeOf(unit)) {
    for (int index : IdRange(0, kElementSlots)) {
      if (unit.sqd[index].u > 0) unmatched_.Add(index);
      if (toe_.sqd[index] > 0 && toe_.sqdNum[index] > 0) lines_.Add(index);
    }
  }

  // In the first round all three rules look for unclaimed lines, so a slot of the same type gets
  // an empty line before a second slot of the identical element may double up on one. Substitutes
  // come after all rounds and may overfill a line, since nothing closer is left to claim it.
  void MatchSlots() {
    for (Round round : {Round::EmptyLines, Round::LinesWithRoom, Round::AnyLine}) {
      if (unmatched_.empty()) return;
      MatchBy(round, ToeMatchRule::SameElement);
      MatchBy(round, ToeMatchRule::Upgrade);
      MatchBy(round, ToeMatchRule::SameType);
    }
    MatchBy(Round::AnyLine, ToeMatchRule::CompatibleType);
  }

  void LendSurpluses() {
    for (int slot : IdRange(0, kElementSlots)) {
      const int line = gToeNeeds.slots[slot].line;
      if (line >= 0 && Room(line) < 0) Lend(slot, line);
    }
  }

 private:
  int Room(int line) const { return toe_.sqdNum[line] - assigned_[line]; }

  bool IsOpen(int line, int count, Round round) const {
    // A line whose slot holds no elements still has 0 assigned, so it stays open to another slot
    // in this round.
    if (round == Round::EmptyLines) return assigned_[line] == 0;
    // With 10 authorised and 6 assigned, 7 more make 130 percent and must wait for the last round.
    // The division rounds down, so 201 on a line for 200 still passes.
    return round == Round::AnyLine || (assigned_[line] + count) * 100 / toe_.sqdNum[line] <= 100;
  }

  bool TryLine(int slot, int line, Round round, ToeMatchRule rule) {
    const int count = ElementsInSlot(unit_.sqd[slot]);
    if (!IsOpen(line, count, round) || !Fits(unit_.sqd[slot].u, toe_.sqd[line], rule)) return false;
    gToeNeeds.slots[slot] = {line, rule};
    assigned_[line] += count;
    unmatched_.Remove(slot);
    return true;
  }

  // The line with the slot's own index is tried first for all slots, so that a unit already laid
  // out along its TOE keeps its order. The rest take the first line that accepts them.
  void MatchBy(Round round, ToeMatchRule rule) {
    for (int slot : unmatched_) {
      if (lines_.Contains(slot)) TryLine(slot, slot, round, rule);
    }
    for (int slot : unmatched_) {
      for (int line : lines_) {
        if (TryLine(slot, line, round, rule)) break;
      }
    }
  }

  // A line for 10 that holds slots of 6 and 7 is 3 over, so the first slot may lend 3. If a line
  // that accepts it lacks only 2, those are recorded and the last 1 is offered to later lines,
  // then left to the second slot. The overfull line has negative room and is never its own
  // borrower.
  void Lend(int slot, int ownLine) {
    int surplus = std::min(-Room(ownLine), ElementsInSlot(unit_.sqd[slot]));
    for (int line : lines_) {
      const int count = std::min(surplus, Room(line));
      if (count <= 0 || !AcceptsAsSubstitute(toe_.sqd[line], unit_.sqd[slot].u)) continue;
      gToeNeeds.transfers.push_back({line, slot, count});
      assigned_[line] += count;
      assigned_[ownLine] -= count;
      surplus -= count;
    }
  }

  const unit_s& unit_;
  const oblist_s& toe_;
  IndexSet unmatched_;
  IndexSet lines_;  // those that authorise something
  Array<int, kElementSlots> assigned_{};
};

// What the unit keeps on the line; anything more is surplus.
int WantedOnLine(UnitId id, int slot, int line) {
  const unit_s& unit = gUnits[id];
  int wanted = ToeOf(unit).sqdNum[line];
  const bool isSupport = ElementClass(unit.sqd[slot].u) == kClassSupportSquad;
  // A support line of a weak unit that is no HQ is measured by what the unit needs, not by the
  // TOE. The later cuts add up: 90 wanted at a maxTOE of 50 in the reserve is 45, and 15 for a
  // part.
  if (isSupport && unit.hq < 1 && UnitToePercent(id, true) < 80) wanted = unit.sptNeed;
  if (IsUnitInReserveBox(id)) wanted = wanted * unit.maxTOE / 100;
  return unit.subTo > 0 ? wanted / kPartsOfBrokenDownUnit : wanted;
}

int SurplusPercentPerTurn(UnitId id, int slot, int line) {
  const bool isSupport = ElementClass(gUnits[id].sqd[slot].u) == kClassSupportSquad;
  if (IsUnitInTheaterBox(id)) return isSupport ? 10 : 100;
  // The rate for elements without a line climbs with the game: 12 percent on turn 4, and 30 from
  // turn 10.
  if (line <= 0) return std::min(30, 3 * gGame.turn);
  return isSupport ? 30 : 3;
}

}  // namespace

void ListUnitToeNeeds(UnitId unit) {
  gToeNeeds.slots.fill({});
  gToeNeeds.transfers.clear();
  Matcher matcher(gUnits[unit]);
  matcher.MatchSlots();
  matcher.LendSurpluses();
}

int UnitSlotToeIndex(UnitId unit, int slot, bool refresh) {
  if (refresh) ListUnitToeNeeds(unit);
  const elementSlot_s& held = gUnits[unit].sqd[slot];
  const int line = gToeNeeds.slots.at(slot).line;
  if (line < 0 || ElementsInSlot(held) > 0) return line;
  if (line == slot && gToeNeeds.slots[slot].rule == ToeMatchRule::SameElement) return line;

  // An empty slot holds no line as a mere substitute.
  const ElementId lineElement = ToeOf(unit).sqd[line];
  const bool belongs =
      Fits(held.u, lineElement, ToeMatchRule::SameType) || Fits(held.u, lineElement, ToeMatchRule::Upgrade);
  return belongs ? line : -1;
}

std::array<int, kElementSlots> ElementCountsByLine(UnitId id, bool withDamaged) {
  const unit_s& unit = gUnits[id];
  std::array<int, kElementSlots> counts{};
  for (int slot : IdRange(0, kElementSlots)) {
    const int line = gToeNeeds.slots[slot].line;
    if (line >= 0) counts[line] += withDamaged ? ElementsInSlot(unit.sqd[slot]) : unit.sqd[slot].num;
  }
  // A loan moves the count from the line that the slot fills to the borrowing line, so the total
  // stays the same.
  for (const ToeTransfer& transfer : gToeNeeds.transfers) {
    counts[gToeNeeds.slots[transfer.slot].line] -= transfer.count;
    counts[transfer.line] += transfer.count;
  }
  return counts;
}

int ElementCountInUnit(UnitId unit, int line, bool withDamaged) {
  return IdRange(0, kElementSlots).contains(line) ? ElementCountsByLine(unit, withDamaged)[line] : 0;
}

int AuthorisedOnLine(UnitId unit, int line) {
  const int count = ToeOf(unit).sqdNum[line];
  // The third is rounded down: a line of 10 gives each part 3, so three parts together are
  // authorised 9.
  return gUnits[unit].subTo > 0 ? count / kPartsOfBrokenDownUnit : count;
}

int UnitSlotExcess(UnitId unit, int slot, int line) {
  const int excess = line < 0 ? ElementsInSlot(gUnits[unit].sqd[slot])
                              : ElementCountInUnit(unit, line, false) - WantedOnLine(unit, slot, line);
  if (excess <= 0) return excess;
  // At least one goes back, or small surpluses would stay for good: 3 percent of 20 rounds to 0
  // and becomes 1, while 200 gives 6.
  return std::max(1, excess * SurplusPercentPerTurn(unit, slot, line) / 100);
}

}  // namespace qv
